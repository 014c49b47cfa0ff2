<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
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
        <translation>Nazwa nie może być pusta.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersName.cpp" line="16"/>
        <source>The name &quot;%1&quot; is not allowed.</source>
        <translation>Nazwa „%1” jest niedozwolona.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersName.cpp" line="20"/>
        <source>The character &quot;%1&quot; is not allowed in the name.</source>
        <translation>Znak „%1” jest niedozwolony w nazwie.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersSize.cpp" line="14"/>
        <source>%1  B</source>
        <translation>%1  B</translation>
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
        <translation>Dodano diagnostykę kontenerów</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="29"/>
        <source>Added a log display window</source>
        <translation>Dodano okno wyświetlania dziennika</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="30"/>
        <source>Improved application design</source>
        <translation>Ulepszono wygląd aplikacji</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="32"/>
        <source>New tools have been added for working with containers. Now such possibilities are available in the container as moving elements, creating new directories, creating new links (shortcuts)</source>
        <translation>Dodano nowe narzędzia do pracy z kontenerami. W kontenerze można teraz m.in. przenosić elementy, tworzyć nowe katalogi i tworzyć nowe łącza (skróty)</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="36"/>
        <source>Improved interaction with the container file system</source>
        <translation>Ulepszono współpracę z systemem plików kontenera</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="38"/>
        <source>Added project support window</source>
        <translation>Dodano okno wsparcia projektu</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="39"/>
        <source>Fixed errors in the container file system display tree</source>
        <translation>Poprawiono błędy w drzewie systemu plików kontenera</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="40"/>
        <source>Improved container operations progress dialog box</source>
        <translation>Ulepszono okno postępu operacji na kontenerze</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="41"/>
        <source>Fixed some errors when working with the container</source>
        <translation>Poprawiono niektóre błędy podczas pracy z kontenerem</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="43"/>
        <source>Improved design of dialog boxes in the application</source>
        <translation>Ulepszono wygląd okien dialogowych aplikacji</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="44"/>
        <source>Fixed some errors in working with containers</source>
        <translation>Poprawiono niektóre błędy w pracy z kontenerami</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="45"/>
        <source>Added support for Snappy compression algorithm</source>
        <translation>Dodano obsługę algorytmu kompresji Snappy</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="46"/>
        <source>Added support for Linux OS</source>
        <translation>Dodano obsługę systemu Linux</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="48"/>
        <source>Built-in preview for text and images on double-click</source>
        <translation>Wbudowany podgląd tekstu i obrazów po dwukrotnym kliknięciu</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="49"/>
        <source>Open-with dialog for unrecognized file types</source>
        <translation>Okno „Otwórz za pomocą” dla nierozpoznanych typów plików</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="50"/>
        <source>Improved drag-and-drop on Windows and macOS</source>
        <translation>Ulepszono przeciąganie i upuszczanie w systemach Windows i macOS</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="51"/>
        <source>Updated Veltra integration</source>
        <translation>Zaktualizowano integrację z Veltra</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="52"/>
        <source>Added more interface languages</source>
        <translation>Dodano więcej języków interfejsu</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="54"/>
        <source>Syntax highlighting in the built-in text preview</source>
        <translation>Podświetlanie składni we wbudowanym podglądzie tekstu</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="55"/>
        <source>Zoom and a control panel in the image preview</source>
        <translation>Powiększanie i panel sterowania w podglądzie obrazów</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="56"/>
        <source>Distinct icons for .sbx and .sbp files on Windows, macOS, and Linux</source>
        <translation>Własne ikony plików .sbx i .sbp w systemach Windows, macOS i Linux</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="58"/>
        <source>Linux desktop integration for .sbx and .sbp files</source>
        <translation>Integracja plików .sbx i .sbp z pulpitem systemu Linux</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="59"/>
        <source>Fixed empty files when extracting a folder</source>
        <translation>Poprawiono puste pliki przy wypakowywaniu folderu</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="62"/>
        <source>Full-file preview with a confirmation for large files</source>
        <translation>Podgląd całego pliku z potwierdzeniem dla dużych plików</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="63"/>
        <source>Video and audio are extracted to a temporary folder for preview, with progress</source>
        <translation>Wideo i dźwięk są wypakowywane do folderu tymczasowego na potrzeby podglądu, z postępem</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="65"/>
        <source>Speed and compression ratio in the progress dialog</source>
        <translation>Szybkość i stopień kompresji w oknie postępu</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="66"/>
        <source>An unreadable container now lists the possible causes, offers the log and a password retry</source>
        <translation>Nieczytelny kontener podaje teraz możliwe przyczyny, oferuje dziennik i ponowne podanie hasła</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="68"/>
        <source>Read-only containers: modifying actions are disabled and the window title says so</source>
        <translation>Kontenery tylko do odczytu: działania modyfikujące są wyłączone, a tytuł okna o tym informuje</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="70"/>
        <source>Invalid names and moving a folder into itself are rejected with a reason</source>
        <translation>Nieprawidłowe nazwy i przenoszenie folderu do niego samego są odrzucane z podaniem przyczyny</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="72"/>
        <source>Search starts at three characters; results are capped with the true found count shown</source>
        <translation>Wyszukiwanie zaczyna się od trzech znaków; wyniki są ograniczone, a wyświetlana jest rzeczywista liczba znalezionych</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="74"/>
        <source>A query that is too short is reported as such instead of zero results</source>
        <translation>Zbyt krótkie zapytanie jest zgłaszane jako takie zamiast zera wyników</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="76"/>
        <source>Item dates now show the file modification time</source>
        <translation>Daty elementów pokazują teraz czas modyfikacji pliku</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="79"/>
        <source>macOS disk image and installer package for Apple Silicon</source>
        <translation>Obraz dysku macOS i pakiet instalacyjny dla Apple Silicon</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="80"/>
        <source>The console tool no longer crashes at startup on Apple Silicon</source>
        <translation>Narzędzie konsolowe nie ulega już awarii przy uruchamianiu na Apple Silicon</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="81"/>
        <source>Binaries are built for macOS 13 instead of the version of the build machine</source>
        <translation>Pliki binarne są budowane dla macOS 13 zamiast dla wersji maszyny budującej</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="83"/>
        <source>The macOS application ships with its own icon</source>
        <translation>Aplikacja dla macOS ma własną ikonę</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="84"/>
        <source>The disk image shows the product artwork as its background</source>
        <translation>Obraz dysku wyświetla grafikę produktu jako tło</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="85"/>
        <source>Extraction now opens the chosen folder instead of its parent</source>
        <translation>Wypakowywanie otwiera teraz wybrany folder zamiast folderu nadrzędnego</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="86"/>
        <source>On Linux the file manager finally opens after extraction</source>
        <translation>W systemie Linux menedżer plików w końcu otwiera się po wypakowaniu</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="87"/>
        <source>Links in the file list wear a round alias badge, as in macOS Finder</source>
        <translation>Łącza na liście plików mają okrągłą plakietkę aliasu, jak w Finderze macOS</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="88"/>
        <source>The splash screen group header reads ORVIK again</source>
        <translation>Nagłówek grupy na ekranie powitalnym znów brzmi ORVIK</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="91"/>
        <source>Built-in audio and video player straight from the container, without extracting to disk</source>
        <translation>Wbudowany odtwarzacz audio i wideo prosto z kontenera, bez wypakowywania na dysk</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="93"/>
        <source>Vinyl, particles, radial spectrum and oscilloscope — a selectable music visualizer</source>
        <translation>Winyl, cząsteczki, widmo radialne i oscyloskop — wybierana wizualizacja muzyki</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="95"/>
        <source>Vault: a read-only container that forbids extraction while previewing from memory</source>
        <translation>Sejf: kontener tylko do odczytu, który zabrania wypakowywania, a pozwala na podgląd z pamięci</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="97"/>
        <source>Missing parts are listed by number instead of leaving a partial extraction</source>
        <translation>Brakujące części są wymieniane według numerów zamiast pozostawiać częściowe wypakowanie</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="99"/>
        <source>An interrupted extraction can be resumed or started over</source>
        <translation>Przerwane wypakowywanie można wznowić lub rozpocząć od nowa</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="100"/>
        <source>The &quot;Delete parts after extraction&quot; option releases freed parts</source>
        <translation>Opcja „Usuń części po wypakowaniu” zwalnia już przetworzone części</translation>
    </message>
</context>
</TS>
