<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en_US">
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
    <message>
        <location filename="../../src/core/UiHelpersName.cpp" line="14"/>
        <source>The name cannot be empty.</source>
        <translation>Název nesmí být prázdný.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersName.cpp" line="16"/>
        <source>The name &quot;%1&quot; is not allowed.</source>
        <translation>Název „%1“ není povolen.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersName.cpp" line="20"/>
        <source>The character &quot;%1&quot; is not allowed in the name.</source>
        <translation>Znak „%1“ není v názvu povolen.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersSize.cpp" line="14"/>
        <source>%1  B</source>
        <translation>%1  B</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersSize.cpp" line="16"/>
        <source>%1 KB</source>
        <translation>%1 kB</translation>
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
        <translation>Přidána diagnostika kontejnerů</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="29"/>
        <source>Added a log display window</source>
        <translation>Přidáno okno pro zobrazení protokolu</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="30"/>
        <source>Improved application design</source>
        <translation>Vylepšen vzhled aplikace</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="32"/>
        <source>New tools have been added for working with containers. Now such possibilities are available in the container as moving elements, creating new directories, creating new links (shortcuts)</source>
        <translation>Byly přidány nové nástroje pro práci s kontejnery. V kontejneru je nyní možné mimo jiné přesouvat položky, vytvářet nové složky a vytvářet nové odkazy (zástupce)</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="36"/>
        <source>Improved interaction with the container file system</source>
        <translation>Vylepšena spolupráce se souborovým systémem kontejneru</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="38"/>
        <source>Added project support window</source>
        <translation>Přidáno okno podpory projektu</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="39"/>
        <source>Fixed errors in the container file system display tree</source>
        <translation>Opraveny chyby ve stromu souborového systému kontejneru</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="40"/>
        <source>Improved container operations progress dialog box</source>
        <translation>Vylepšeno okno průběhu operací s kontejnerem</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="41"/>
        <source>Fixed some errors when working with the container</source>
        <translation>Opraveny některé chyby při práci s kontejnerem</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="43"/>
        <source>Improved design of dialog boxes in the application</source>
        <translation>Vylepšen vzhled dialogových oken aplikace</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="44"/>
        <source>Fixed some errors in working with containers</source>
        <translation>Opraveny některé chyby v práci s kontejnery</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="45"/>
        <source>Added support for Snappy compression algorithm</source>
        <translation>Přidána podpora kompresního algoritmu Snappy</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="46"/>
        <source>Added support for Linux OS</source>
        <translation>Přidána podpora systému Linux</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="48"/>
        <source>Built-in preview for text and images on double-click</source>
        <translation>Vestavěný náhled textu a obrázků po dvojitém kliknutí</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="49"/>
        <source>Open-with dialog for unrecognized file types</source>
        <translation>Dialog „Otevřít pomocí“ pro nerozpoznané typy souborů</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="50"/>
        <source>Improved drag-and-drop on Windows and macOS</source>
        <translation>Vylepšeno přetahování ve Windows a macOS</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="51"/>
        <source>Updated Veltra integration</source>
        <translation>Aktualizována integrace s Veltra</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="52"/>
        <source>Added more interface languages</source>
        <translation>Přidány další jazyky rozhraní</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="54"/>
        <source>Syntax highlighting in the built-in text preview</source>
        <translation>Zvýrazňování syntaxe ve vestavěném náhledu textu</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="55"/>
        <source>Zoom and a control panel in the image preview</source>
        <translation>Přiblížení a ovládací panel v náhledu obrázků</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="56"/>
        <source>Distinct icons for .sbx and .sbp files on Windows, macOS, and Linux</source>
        <translation>Vlastní ikony souborů .sbx a .sbp ve Windows, macOS a Linuxu</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="58"/>
        <source>Linux desktop integration for .sbx and .sbp files</source>
        <translation>Integrace souborů .sbx a .sbp do pracovního prostředí Linuxu</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="59"/>
        <source>Fixed empty files when extracting a folder</source>
        <translation>Opraveny prázdné soubory při rozbalování složky</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="62"/>
        <source>Full-file preview with a confirmation for large files</source>
        <translation>Náhled celého souboru s potvrzením u velkých souborů</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="63"/>
        <source>Video and audio are extracted to a temporary folder for preview, with progress</source>
        <translation>Video a zvuk se pro náhled rozbalují do dočasné složky se zobrazením průběhu</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="65"/>
        <source>Speed and compression ratio in the progress dialog</source>
        <translation>Rychlost a kompresní poměr v okně průběhu</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="66"/>
        <source>An unreadable container now lists the possible causes, offers the log and a password retry</source>
        <translation>Nečitelný kontejner nyní uvádí možné příčiny, nabízí protokol a nové zadání hesla</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="68"/>
        <source>Read-only containers: modifying actions are disabled and the window title says so</source>
        <translation>Kontejnery jen pro čtení: upravující akce jsou zakázány a titulek okna to uvádí</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="70"/>
        <source>Invalid names and moving a folder into itself are rejected with a reason</source>
        <translation>Neplatné názvy a přesun složky do sebe sama jsou odmítnuty s uvedením důvodu</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="72"/>
        <source>Search starts at three characters; results are capped with the true found count shown</source>
        <translation>Hledání začíná od tří znaků; výsledky jsou omezeny a zobrazuje se skutečný počet nalezených</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="74"/>
        <source>A query that is too short is reported as such instead of zero results</source>
        <translation>Příliš krátký dotaz je ohlášen jako takový místo nula výsledků</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="76"/>
        <source>Item dates now show the file modification time</source>
        <translation>Data položek nyní ukazují čas změny souboru</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="79"/>
        <source>macOS disk image and installer package for Apple Silicon</source>
        <translation>Obraz disku pro macOS a instalační balíček pro Apple Silicon</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="80"/>
        <source>The console tool no longer crashes at startup on Apple Silicon</source>
        <translation>Konzolový nástroj již při spuštění na Apple Silicon nepadá</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="81"/>
        <source>Binaries are built for macOS 13 instead of the version of the build machine</source>
        <translation>Binární soubory se sestavují pro macOS 13 místo verze sestavovacího počítače</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="83"/>
        <source>The macOS application ships with its own icon</source>
        <translation>Aplikace pro macOS má vlastní ikonu</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="84"/>
        <source>The disk image shows the product artwork as its background</source>
        <translation>Obraz disku zobrazuje grafiku produktu jako pozadí</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="85"/>
        <source>Extraction now opens the chosen folder instead of its parent</source>
        <translation>Rozbalení nyní otevře vybranou složku místo nadřazené složky</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="86"/>
        <source>On Linux the file manager finally opens after extraction</source>
        <translation>V Linuxu se správce souborů po rozbalení konečně otevře</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="87"/>
        <source>Links in the file list wear a round alias badge, as in macOS Finder</source>
        <translation>Odkazy v seznamu souborů nesou kulatý odznak aliasu jako ve Finderu v macOS</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="88"/>
        <source>The splash screen group header reads ORVIK again</source>
        <translation>Záhlaví skupiny na úvodní obrazovce opět zní ORVIK</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="91"/>
        <source>Built-in audio and video player straight from the container, without extracting to disk</source>
        <translation>Vestavěný přehrávač zvuku a videa přímo z kontejneru, bez rozbalování na disk</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="93"/>
        <source>Vinyl, particles, radial spectrum and oscilloscope — a selectable music visualizer</source>
        <translation>Vinyl, částice, radiální spektrum a osciloskop — volitelná vizualizace hudby</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="95"/>
        <source>Vault: a read-only container that forbids extraction while previewing from memory</source>
        <translation>Trezor: kontejner jen pro čtení, který zakazuje rozbalení a umožňuje náhled z paměti</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="97"/>
        <source>Missing parts are listed by number instead of leaving a partial extraction</source>
        <translation>Chybějící části jsou vypsány podle čísla místo ponechání částečného rozbalení</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="99"/>
        <source>An interrupted extraction can be resumed or started over</source>
        <translation>Přerušené rozbalování lze obnovit nebo začít znovu</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="100"/>
        <source>The &quot;Delete parts after extraction&quot; option releases freed parts</source>
        <translation>Volba „Po rozbalení odstranit části“ uvolňuje již zpracované části</translation>
    </message>
</context>
</TS>
