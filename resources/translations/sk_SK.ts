<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <location filename="../../src/core/AppSettings.cpp" line="38"/>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <location filename="../../src/core/AppSettings.cpp" line="39"/>
        <source>Kb</source>
        <translation>kB</translation>
    </message>
    <message>
        <location filename="../../src/core/AppSettings.cpp" line="40"/>
        <source>Mb</source>
        <translation>MB</translation>
    </message>
    <message>
        <location filename="../../src/core/AppSettings.cpp" line="41"/>
        <source>Gb</source>
        <translation>GB</translation>
    </message>
</context>
</TS>
