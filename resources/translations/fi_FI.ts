<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <location filename="../../src/core/AppSettings.cpp" line="38"/>
        <source>B</source>
        <translation>t</translation>
    </message>
    <message>
        <location filename="../../src/core/AppSettings.cpp" line="39"/>
        <source>Kb</source>
        <translation>kt</translation>
    </message>
    <message>
        <location filename="../../src/core/AppSettings.cpp" line="40"/>
        <source>Mb</source>
        <translation>Mt</translation>
    </message>
    <message>
        <location filename="../../src/core/AppSettings.cpp" line="41"/>
        <source>Gb</source>
        <translation>Gt</translation>
    </message>
</context>
</TS>
