<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <location filename="../../src/core/AppSettings.cpp" line="38"/>
        <source>B</source>
        <translation>बाइट</translation>
    </message>
    <message>
        <location filename="../../src/core/AppSettings.cpp" line="39"/>
        <source>Kb</source>
        <translation>KB</translation>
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
    <message>
        <location filename="../../src/core/UiHelpersName.cpp" line="14"/>
        <source>The name cannot be empty.</source>
        <translation>नाम खाली नहीं हो सकता।</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersName.cpp" line="16"/>
        <source>The name &quot;%1&quot; is not allowed.</source>
        <translation>नाम &quot;%1&quot; की अनुमति नहीं है।</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersName.cpp" line="20"/>
        <source>The character &quot;%1&quot; is not allowed in the name.</source>
        <translation>नाम में वर्ण &quot;%1&quot; की अनुमति नहीं है।</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersSize.cpp" line="14"/>
        <source>%1  B</source>
        <translation>%1  बाइट</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersSize.cpp" line="16"/>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersSize.cpp" line="17"/>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersSize.cpp" line="18"/>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersSize.cpp" line="19"/>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
</context>
<context>
    <name>changelog</name>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="28"/>
        <source>Added container diagnostics</source>
        <translation>कंटेनर निदान जोड़ा गया</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="29"/>
        <source>Added a log display window</source>
        <translation>लॉग देखने की विंडो जोड़ी गई</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="30"/>
        <source>Improved application design</source>
        <translation>एप्लिकेशन का डिज़ाइन बेहतर किया गया</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="32"/>
        <source>New tools have been added for working with containers. Now such possibilities are available in the container as moving elements, creating new directories, creating new links (shortcuts)</source>
        <translation>कंटेनरों के साथ काम करने के लिए नए टूल जोड़े गए हैं। अब कंटेनर में आइटम ले जाना, नई डायरेक्टरी बनाना और नए लिंक (शॉर्टकट) बनाना जैसी सुविधाएँ उपलब्ध हैं</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="36"/>
        <source>Improved interaction with the container file system</source>
        <translation>कंटेनर फ़ाइल सिस्टम के साथ तालमेल बेहतर किया गया</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="38"/>
        <source>Added project support window</source>
        <translation>प्रोजेक्ट सहायता विंडो जोड़ी गई</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="39"/>
        <source>Fixed errors in the container file system display tree</source>
        <translation>कंटेनर फ़ाइल सिस्टम के ट्री दृश्य की त्रुटियाँ ठीक की गईं</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="40"/>
        <source>Improved container operations progress dialog box</source>
        <translation>कंटेनर संचालन की प्रगति विंडो बेहतर की गई</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="41"/>
        <source>Fixed some errors when working with the container</source>
        <translation>कंटेनर के साथ काम करते समय कुछ त्रुटियाँ ठीक की गईं</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="43"/>
        <source>Improved design of dialog boxes in the application</source>
        <translation>एप्लिकेशन के संवाद बॉक्स का डिज़ाइन बेहतर किया गया</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="44"/>
        <source>Fixed some errors in working with containers</source>
        <translation>कंटेनरों के साथ काम में कुछ त्रुटियाँ ठीक की गईं</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="45"/>
        <source>Added support for Snappy compression algorithm</source>
        <translation>Snappy संपीड़न एल्गोरिदम का समर्थन जोड़ा गया</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="46"/>
        <source>Added support for Linux OS</source>
        <translation>Linux OS का समर्थन जोड़ा गया</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="48"/>
        <source>Built-in preview for text and images on double-click</source>
        <translation>डबल-क्लिक पर टेक्स्ट और छवियों का अंतर्निहित पूर्वावलोकन</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="49"/>
        <source>Open-with dialog for unrecognized file types</source>
        <translation>अज्ञात फ़ाइल प्रकारों के लिए &quot;इसके साथ खोलें&quot; संवाद</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="50"/>
        <source>Improved drag-and-drop on Windows and macOS</source>
        <translation>Windows और macOS पर ड्रैग-एंड-ड्रॉप बेहतर किया गया</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="51"/>
        <source>Updated Veltra integration</source>
        <translation>Veltra एकीकरण अपडेट किया गया</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="52"/>
        <source>Added more interface languages</source>
        <translation>इंटरफ़ेस की और भाषाएँ जोड़ी गईं</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="54"/>
        <source>Syntax highlighting in the built-in text preview</source>
        <translation>अंतर्निहित टेक्स्ट पूर्वावलोकन में सिंटैक्स हाइलाइटिंग</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="55"/>
        <source>Zoom and a control panel in the image preview</source>
        <translation>छवि पूर्वावलोकन में ज़ूम और नियंत्रण पैनल</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="56"/>
        <source>Distinct icons for .sbx and .sbp files on Windows, macOS, and Linux</source>
        <translation>Windows, macOS और Linux पर .sbx और .sbp फ़ाइलों के अलग आइकन</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="58"/>
        <source>Linux desktop integration for .sbx and .sbp files</source>
        <translation>.sbx और .sbp फ़ाइलों के लिए Linux डेस्कटॉप एकीकरण</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="59"/>
        <source>Fixed empty files when extracting a folder</source>
        <translation>फ़ोल्डर निकालते समय खाली फ़ाइलों की समस्या ठीक की गई</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="62"/>
        <source>Full-file preview with a confirmation for large files</source>
        <translation>बड़ी फ़ाइलों के लिए पुष्टि के साथ पूरी फ़ाइल का पूर्वावलोकन</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="63"/>
        <source>Video and audio are extracted to a temporary folder for preview, with progress</source>
        <translation>पूर्वावलोकन के लिए वीडियो और ऑडियो प्रगति के साथ एक अस्थायी फ़ोल्डर में निकाले जाते हैं</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="65"/>
        <source>Speed and compression ratio in the progress dialog</source>
        <translation>प्रगति विंडो में गति और संपीड़न अनुपात</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="66"/>
        <source>An unreadable container now lists the possible causes, offers the log and a password retry</source>
        <translation>न पढ़ा जा सकने वाला कंटेनर अब संभावित कारण बताता है, लॉग और पासवर्ड दोबारा डालने का विकल्प देता है</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="68"/>
        <source>Read-only containers: modifying actions are disabled and the window title says so</source>
        <translation>केवल-पठन कंटेनर: बदलाव करने वाली क्रियाएँ अक्षम हैं और विंडो का शीर्षक यह बताता है</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="70"/>
        <source>Invalid names and moving a folder into itself are rejected with a reason</source>
        <translation>अमान्य नाम और किसी फ़ोल्डर को उसी के अंदर ले जाना कारण सहित अस्वीकार किए जाते हैं</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="72"/>
        <source>Search starts at three characters; results are capped with the true found count shown</source>
        <translation>खोज तीन अक्षरों से शुरू होती है; परिणाम सीमित हैं और वास्तविक मिली संख्या दिखाई जाती है</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="74"/>
        <source>A query that is too short is reported as such instead of zero results</source>
        <translation>बहुत छोटी खोज को शून्य परिणामों के बजाय वैसा ही बताया जाता है</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="76"/>
        <source>Item dates now show the file modification time</source>
        <translation>आइटम की तिथियाँ अब फ़ाइल के संशोधन का समय दिखाती हैं</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="79"/>
        <source>macOS disk image and installer package for Apple Silicon</source>
        <translation>Apple Silicon के लिए macOS डिस्क इमेज और इंस्टॉलर पैकेज</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="80"/>
        <source>The console tool no longer crashes at startup on Apple Silicon</source>
        <translation>Apple Silicon पर कंसोल टूल अब शुरू होते समय क्रैश नहीं होता</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="81"/>
        <source>Binaries are built for macOS 13 instead of the version of the build machine</source>
        <translation>बाइनरी बिल्ड मशीन के संस्करण के बजाय macOS 13 के लिए बनाई जाती हैं</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="83"/>
        <source>The macOS application ships with its own icon</source>
        <translation>macOS एप्लिकेशन अपने स्वयं के आइकन के साथ आता है</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="84"/>
        <source>The disk image shows the product artwork as its background</source>
        <translation>डिस्क इमेज पृष्ठभूमि में उत्पाद का चित्र दिखाती है</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="85"/>
        <source>Extraction now opens the chosen folder instead of its parent</source>
        <translation>निकालना अब मूल फ़ोल्डर के बजाय चुना गया फ़ोल्डर खोलता है</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="86"/>
        <source>On Linux the file manager finally opens after extraction</source>
        <translation>Linux पर निकालने के बाद फ़ाइल प्रबंधक आखिरकार खुलता है</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="87"/>
        <source>Links in the file list wear a round alias badge, as in macOS Finder</source>
        <translation>फ़ाइल सूची में लिंक पर macOS Finder की तरह गोल उपनाम बैज होता है</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="88"/>
        <source>The splash screen group header reads ORVIK again</source>
        <translation>स्प्लैश स्क्रीन के समूह शीर्षक में फिर से ORVIK लिखा है</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="91"/>
        <source>Built-in audio and video player straight from the container, without extracting to disk</source>
        <translation>कंटेनर से सीधे अंतर्निहित ऑडियो और वीडियो प्लेयर, डिस्क पर निकाले बिना</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="93"/>
        <source>Vinyl, particles, radial spectrum and oscilloscope — a selectable music visualizer</source>
        <translation>विनाइल, कण, रेडियल स्पेक्ट्रम और ऑसिलोस्कोप — चुनने योग्य संगीत विज़ुअलाइज़र</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="95"/>
        <source>Vault: a read-only container that forbids extraction while previewing from memory</source>
        <translation>वॉल्ट: केवल-पठन कंटेनर जो निकालने पर रोक लगाता है और मेमोरी से पूर्वावलोकन की अनुमति देता है</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="97"/>
        <source>Missing parts are listed by number instead of leaving a partial extraction</source>
        <translation>आंशिक निष्कर्षण छोड़ने के बजाय गायब भाग संख्या के अनुसार सूचीबद्ध किए जाते हैं</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="99"/>
        <source>An interrupted extraction can be resumed or started over</source>
        <translation>बाधित निष्कर्षण को फिर से शुरू या नए सिरे से आरंभ किया जा सकता है</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="100"/>
        <source>The &quot;Delete parts after extraction&quot; option releases freed parts</source>
        <translation>&quot;निकालने के बाद भाग हटाएँ&quot; विकल्प पहले से संसाधित भागों को मुक्त करता है</translation>
    </message>
</context>
</TS>
