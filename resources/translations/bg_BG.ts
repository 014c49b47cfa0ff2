<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG" sourcelanguage="en_US">
<context>
    <name>Actions</name>
    <message>
        <location filename="../../src/window/Actions.cpp" line="131"/>
        <source>New stowbox</source>
        <translation>Нов stowbox</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="132"/>
        <source>New</source>
        <translation>Нов</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="134"/>
        <source>Add files in stowbox</source>
        <translation>Добавяне на файлове в stowbox</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="135"/>
        <source>Add files</source>
        <translation>Файлове</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="137"/>
        <source>Add directories in stowbox</source>
        <translation>Добавяне на папки в stowbox</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="138"/>
        <source>Add folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="139"/>
        <source>Remove selected items</source>
        <translation>Премахване на избраните елементи</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="140"/>
        <source>Delete</source>
        <translation>Изтриване</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="142"/>
        <source>Move selected items</source>
        <translation>Преместване на избраните елементи</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="143"/>
        <source>Move</source>
        <translation>Преместване</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="144"/>
        <source>Save stowbox</source>
        <translation>Запазване на stowbox</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="145"/>
        <source>Save</source>
        <translation>Запазване</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="147"/>
        <source>Create stowbox...</source>
        <translation>Създаване на stowbox...</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="148"/>
        <source>Create</source>
        <translation>Създаване</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="149"/>
        <source>Extract stowbox in...</source>
        <translation>Извличане на stowbox в...</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="150"/>
        <location filename="../../src/window/Actions.cpp" line="153"/>
        <source>Extract</source>
        <translation>Извличане</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="152"/>
        <source>Extract selected items in...</source>
        <translation>Извличане на избраните елементи в...</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="154"/>
        <source>Search in stowbox</source>
        <translation>Търсене в stowbox</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="155"/>
        <source>Search</source>
        <translation>Търсене</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="157"/>
        <source>About program %1</source>
        <translation>За програмата %1</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="158"/>
        <location filename="../../src/window/Actions.cpp" line="161"/>
        <source>Info</source>
        <translation>Инфо</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="160"/>
        <source>Info about stowbox</source>
        <translation>Информация за stowbox</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="163"/>
        <source>Run diagnostics...</source>
        <translation>Изпълнение на диагностика...</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="164"/>
        <source>Rebuild indexes...</source>
        <translation>Възстановяване на индексите...</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="165"/>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="166"/>
        <source>Show log</source>
        <translation>Показване на дневника</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="168"/>
        <source>Support us</source>
        <translation>Подкрепете ни</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="169"/>
        <source>Support</source>
        <translation>Подкрепа</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="170"/>
        <source>Settings...</source>
        <translation>Настройки...</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="171"/>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="173"/>
        <source>Exit</source>
        <translation>Изход</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="175"/>
        <source>Light</source>
        <translation>Светла</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="176"/>
        <source>Dark</source>
        <translation>Тъмна</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="177"/>
        <source>System</source>
        <translation>Системна</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="220"/>
        <source>The stowbox is a vault: extracting to disk is forbidden</source>
        <translation>Stowbox-ът е трезор: извличането на диска е забранено</translation>
    </message>
</context>
<context>
    <name>AuthorEditDialod</name>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="54"/>
        <source>Author information</source>
        <translation>Информация за автора</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="59"/>
        <source>Stowbox author details</source>
        <translation>Данни за автора на stowbox</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="66"/>
        <source>Enter your name</source>
        <translation>Въведете името си</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="67"/>
        <source>Enter copyright</source>
        <translation>Въведете авторските права</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="76"/>
        <source>You can use plain text</source>
        <translation>Можете да използвате обикновен текст</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="76"/>
        <source>or</source>
        <translation>или</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="76"/>
        <source>HTML markup</source>
        <translation>HTML маркиране</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="79"/>
        <source>Author</source>
        <translation>Автор</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="80"/>
        <source>Copyright</source>
        <translation>Авторски права</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="81"/>
        <source>Contacts</source>
        <translation>Контакти</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="82"/>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>ContainerFile</name>
    <message>
        <location filename="../../src/preview/ContainerFile.cpp" line="20"/>
        <source>The container file is read-only.</source>
        <translation>Файлът на контейнера е само за четене.</translation>
    </message>
    <message>
        <location filename="../../src/preview/ContainerFile.cpp" line="33"/>
        <source>File could not be read.</source>
        <translation>Файлът не може да бъде прочетен.</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <location filename="../../src/browser/ControlPanel.cpp" line="203"/>
        <source>The query is too short to search.</source>
        <translation>Заявката е твърде кратка за търсене.</translation>
    </message>
    <message>
        <location filename="../../src/browser/ControlPanel.cpp" line="205"/>
        <source>&lt;b&gt;1&lt;/b&gt; item found</source>
        <translation>Намерен е &lt;b&gt;1&lt;/b&gt; елемент</translation>
    </message>
    <message>
        <location filename="../../src/browser/ControlPanel.cpp" line="207"/>
        <source>&lt;b&gt;%1&lt;/b&gt; items found, first &lt;b&gt;%2&lt;/b&gt; shown</source>
        <translation>Намерени са &lt;b&gt;%1&lt;/b&gt; елемента, показани са първите &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../../src/browser/ControlPanel.cpp" line="209"/>
        <source>&lt;b&gt;%1&lt;/b&gt; items found</source>
        <translation>Намерени са &lt;b&gt;%1&lt;/b&gt; елемента</translation>
    </message>
    <message>
        <location filename="../../src/browser/ControlPanel.cpp" line="215"/>
        <source>Search for &lt;b&gt;&quot;%1&quot;&lt;/b&gt; in</source>
        <translation>Търсене на &lt;b&gt;„%1“&lt;/b&gt; в</translation>
    </message>
    <message>
        <location filename="../../src/browser/ControlPanel.cpp" line="218"/>
        <source>Search for &lt;b&gt;&quot;%1&quot;&lt;/b&gt; in this stowbox.</source>
        <translation>Търсене на &lt;b&gt;„%1“&lt;/b&gt; в този stowbox.</translation>
    </message>
    <message>
        <location filename="../../src/browser/ControlPanel.cpp" line="244"/>
        <source>Search all</source>
        <translation>Търсене навсякъде</translation>
    </message>
</context>
<context>
    <name>CreateStowboxDialog</name>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="77"/>
        <source>Container options</source>
        <translation>Настройки на контейнера</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="89"/>
        <source>Name stowbox:</source>
        <translation>Име на stowbox:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="94"/>
        <source>Path...</source>
        <translation>Път...</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="107"/>
        <source>Divide into parts</source>
        <translation>Разделяне на части</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="129"/>
        <source>Set password</source>
        <translation>Задаване на парола</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="130"/>
        <source>Author details</source>
        <translation>Данни за автора</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="142"/>
        <source>Vault</source>
        <translation>Трезор</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="143"/>
        <source>Read only</source>
        <translation>Само за четене</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="147"/>
        <source>A vault is read-only plus no extraction: extract, extract-to and unpack-all are rejected, preview reads records into memory only, and modifying is forbidden as well. Checking a vault also sets and locks read-only. The flags cannot be removed later.</source>
        <translation>Трезорът е само за четене и без извличане: извличането, извличането в папка и извличането на всичко се отказват, прегледът чете записите само в паметта, а промените също са забранени. Изборът на трезор задава и заключва и режима само за четене. Флаговете не могат да бъдат премахнати по-късно.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="152"/>
        <source>The stowbox cannot be modified after creation: adding, removing, renaming, moving and saving are rejected. Extracting, viewing and searching still work. The flag cannot be removed later.</source>
        <translation>Stowbox-ът не може да бъде променян след създаването: добавянето, премахването, преименуването, преместването и запазването се отказват. Извличането, прегледът и търсенето продължават да работят. Флагът не може да бъде премахнат по-късно.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="230"/>
        <source>No stowbox path</source>
        <translation>Няма път за stowbox</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="230"/>
        <source>Enter or choose the path of the new stowbox.</source>
        <translation>Въведете или изберете пътя на новия stowbox.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="240"/>
        <source>The path names a folder</source>
        <translation>Пътят сочи към папка</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="241"/>
        <source>A folder exists at
%1
Choose another name for the stowbox.</source>
        <translation>Съществува папка в
%1
Изберете друго име за stowbox-а.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="247"/>
        <source>The file already exists</source>
        <translation>Файлът вече съществува</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="248"/>
        <source>%1
already exists. Replace it with the new stowbox?</source>
        <translation>%1
вече съществува. Да бъде ли заменен с новия stowbox?</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="265"/>
        <source>The part size is too small</source>
        <translation>Размерът на частта е твърде малък</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="266"/>
        <source>A part must hold at least 1 Mb. Choose a larger size or turn off dividing into parts.</source>
        <translation>Една част трябва да побира поне 1 Мб. Изберете по-голям размер или изключете разделянето на части.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="274"/>
        <source>Create the stowbox as a vault?</source>
        <translation>Да бъде ли създаден stowbox-ът като трезор?</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="277"/>
        <source>A vault forbids extracting its contents to disk and implies read-only. The flags are written to the container header and cannot be removed later — only repacking without them produces a modifiable copy.</source>
        <translation>Трезорът забранява извличането на съдържанието му на диска и е само за четене. Флаговете се записват в заглавката на контейнера и не могат да бъдат премахнати по-късно — само повторно пакетиране без тях дава копие, което може да се променя.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="327"/>
        <source>Save Stowbox</source>
        <translation>Запазване на stowbox</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="328"/>
        <source>Stowboxes (*.%1)</source>
        <translation>Stowbox файлове (*.%1)</translation>
    </message>
</context>
<context>
    <name>DiagnosticDialog</name>
    <message>
        <location filename="../../src/dialogs/DiagnosticDialog.cpp" line="16"/>
        <source>Diagnostic</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/DiagnosticDialog.cpp" line="24"/>
        <source>The stowbox %1 is checked for integrity and errors...</source>
        <translation>Stowbox %1 се проверява за цялост и грешки...</translation>
    </message>
</context>
<context>
    <name>DonateCoinDialog</name>
    <message>
        <location filename="../../src/dialogs/DonateCoinDialog.cpp" line="87"/>
        <source>Copy address</source>
        <translation>Копиране на адреса</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/DonateCoinDialog.cpp" line="102"/>
        <source>Amount</source>
        <translation>Сума</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/DonateCoinDialog.cpp" line="120"/>
        <source>Generate QR Code</source>
        <translation>Генериране на QR код</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/DonateCoinDialog.cpp" line="145"/>
        <source>Failed to generate QR code.</source>
        <translation>QR кодът не може да бъде генериран.</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="87"/>
        <source>Create new directory</source>
        <translation>Създаване на нова папка</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="87"/>
        <source>Enter name:</source>
        <translation>Въведете име:</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="88"/>
        <source>New directory</source>
        <translation>Нова папка</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="93"/>
        <source>The directory &quot;%1&quot; cannot be created.</source>
        <translation>Папката „%1“ не може да бъде създадена.</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="103"/>
        <source>Create directory error!</source>
        <translation>Грешка при създаване на папка!</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="128"/>
        <source>Create in</source>
        <translation>Създаване в</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="129"/>
        <source>Symlink for %1</source>
        <translation>Символна връзка за %1</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="141"/>
        <source>Create new symlink</source>
        <translation>Създаване на нова символна връзка</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="142"/>
        <source>Enter symlink name:</source>
        <translation>Въведете име на символната връзка:</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="153"/>
        <source>The symlink &quot;%1&quot; cannot be created.</source>
        <translation>Символната връзка „%1“ не може да бъде създадена.</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="160"/>
        <source>Create symlink error!</source>
        <translation>Грешка при създаване на символна връзка!</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="164"/>
        <source>Can&apos;t create symlink &quot;%1&quot;</source>
        <translation>Символната връзка „%1“ не може да бъде създадена</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="187"/>
        <source>Move to</source>
        <translation>Преместване в</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="188"/>
        <source>Move</source>
        <translation>Преместване</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="227"/>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="243"/>
        <source>Failed to move files...</source>
        <translation>Файловете не можаха да бъдат преместени...</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="228"/>
        <source>A directory cannot be moved into itself or into its own subdirectory:</source>
        <translation>Папка не може да бъде преместена в самата себе си или в своя подпапка:</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="258"/>
        <source>Failed to move the following files</source>
        <translation>Следните файлове не можаха да бъдат преместени</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerMenu.cpp" line="30"/>
        <source>Follow the link</source>
        <translation>Следване на връзката</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerMenu.cpp" line="45"/>
        <source>Select all</source>
        <translation>Избиране на всичко</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerMenu.cpp" line="51"/>
        <source>Create a symbolic link</source>
        <translation>Създаване на символна връзка</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerMenu.cpp" line="56"/>
        <source>Create directory</source>
        <translation>Създаване на папка</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerSearch.cpp" line="57"/>
        <source>Location: %1</source>
        <translation>Местоположение: %1</translation>
    </message>
</context>
<context>
    <name>FileManagerDialog</name>
    <message>
        <location filename="../../src/browser/FileManagerDialog.cpp" line="50"/>
        <source>In root</source>
        <translation>В корена</translation>
    </message>
</context>
<context>
    <name>FilesModel</name>
    <message>
        <location filename="../../src/browser/FilesModel.cpp" line="89"/>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <location filename="../../src/browser/FilesModel.cpp" line="89"/>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <location filename="../../src/browser/FilesModel.cpp" line="89"/>
        <source>Modified</source>
        <translation>Променен</translation>
    </message>
    <message>
        <location filename="../../src/browser/FilesModel.cpp" line="275"/>
        <location filename="../../src/browser/FilesModel.cpp" line="287"/>
        <source>Rename...</source>
        <translation>Преименуване...</translation>
    </message>
    <message>
        <location filename="../../src/browser/FilesModel.cpp" line="277"/>
        <source>The name &quot;%1&quot; cannot be used.</source>
        <translation>Името „%1“ не може да бъде използвано.</translation>
    </message>
    <message>
        <location filename="../../src/browser/FilesModel.cpp" line="288"/>
        <source>The name &quot;%1&quot; could not be used.</source>
        <translation>Името „%1“ не можа да бъде използвано.</translation>
    </message>
    <message>
        <location filename="../../src/browser/FilesModel.cpp" line="291"/>
        <source>It may already be taken in this directory.</source>
        <translation>Може би вече е заето в тази папка.</translation>
    </message>
</context>
<context>
    <name>ImageView</name>
    <message>
        <location filename="../../src/preview/ImageDecode.cpp" line="26"/>
        <source>Image is too large to preview (%1 × %2).</source>
        <translation>Изображението е твърде голямо за преглед (%1 × %2).</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageDecode.cpp" line="149"/>
        <source>There is not enough memory to show this image of %1 × %2: decoding it takes %3.</source>
        <translation>Няма достатъчно памет за показване на това изображение %1 × %2: декодирането му изисква %3.</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageDecode.cpp" line="33"/>
        <location filename="../../src/preview/ImageView.cpp" line="172"/>
        <location filename="../../src/preview/ImageView.cpp" line="179"/>
        <source>File is not available.</source>
        <translation>Файлът не е достъпен.</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageDecode.cpp" line="34"/>
        <location filename="../../src/preview/ImageView.cpp" line="179"/>
        <source>File could not be read.</source>
        <translation>Файлът не може да бъде прочетен.</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageDecode.cpp" line="35"/>
        <source>Unable to decode image.</source>
        <translation>Изображението не може да бъде декодирано.</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="78"/>
        <source>Previous file</source>
        <translation>Предишен файл</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="79"/>
        <source>Next file</source>
        <translation>Следващ файл</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="80"/>
        <source>Fit to window</source>
        <translation>Побиране в прозореца</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="84"/>
        <source>Actual size</source>
        <translation>Действителен размер</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="87"/>
        <source>Zoom out</source>
        <translation>Намаляване</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="91"/>
        <source>Zoom</source>
        <translation>Мащаб</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="93"/>
        <source>Zoom in</source>
        <translation>Увеличаване</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="181"/>
        <source>File is empty.</source>
        <translation>Файлът е празен.</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="199"/>
        <source>Image viewer</source>
        <translation>Преглед на изображения</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="235"/>
        <source>Copy</source>
        <translation>Копиране</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="239"/>
        <source>The stowbox is a vault: its contents cannot be copied to the clipboard.</source>
        <translation>Stowbox-ът е трезор: съдържанието му не може да бъде копирано в клипборда.</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp"/>
        <source>This image is damaged: only part of it could be shown.</source>
        <translation>Изображението е повредено: може да се покаже само част от него.</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <location filename="../../src/dialogs/InfoDialog.cpp" line="96"/>
        <source>About program %1</source>
        <translation>За програмата %1</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoDialog.cpp" line="109"/>
        <source>Application version:</source>
        <translation>Версия на приложението:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoDialog.cpp" line="110"/>
        <source>libVeltra version:</source>
        <translation>Версия на libVeltra:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoDialog.cpp" line="111"/>
        <source>Release date:</source>
        <translation>Дата на издаване:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoDialog.cpp" line="124"/>
        <source>Copyright © 2026 stowbox.org. All rights reserved.</source>
        <translation>Copyright © 2026 stowbox.org. Всички права запазени.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoDialog.cpp" line="136"/>
        <source>Universal cross-platform stowbox with the ability to encrypt and compressed data</source>
        <translation>Универсален многоплатформен stowbox с възможност за шифроване и компресиране на данни</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoDialog.cpp" line="141"/>
        <source>What&apos;s new in %1:</source>
        <translation>Какво ново има в %1:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoDialog.cpp" line="154"/>
        <source>License agreement</source>
        <translation>Лицензионно споразумение</translation>
    </message>
</context>
<context>
    <name>InfoFileDialog</name>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="76"/>
        <source>%1 - properties</source>
        <translation>%1 – свойства</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="102"/>
        <source>Not define</source>
        <translation>Не е определено</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="104"/>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="106"/>
        <source>Catalog</source>
        <translation>Папка</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="108"/>
        <source>Link</source>
        <translation>Връзка</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="109"/>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="121"/>
        <source>Contains:</source>
        <translation>Съдържа:</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="121"/>
        <source>Catalogs: %1; Files: %2; Links: %3</source>
        <translation>Папки: %1; Файлове: %2; Връзки: %3</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="125"/>
        <source>Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="126"/>
        <source>%1 (%2B)</source>
        <translation>%1 (%2 Б)</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="129"/>
        <source>Path:</source>
        <translation>Път:</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="132"/>
        <source>Link to:</source>
        <translation>Връзка към:</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="134"/>
        <source>Undefined</source>
        <translation>Неопределено</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="136"/>
        <source>Modified:</source>
        <translation>Променен:</translation>
    </message>
</context>
<context>
    <name>InfoStowboxDialog</name>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="49"/>
        <source>About stowbox</source>
        <translation>За stowbox</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="64"/>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="66"/>
        <source>System:</source>
        <translation>Система:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="68"/>
        <source>Create:</source>
        <translation>Създаден:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="70"/>
        <source>Update:</source>
        <translation>Обновен:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="72"/>
        <source>File dates:</source>
        <translation>Дати на файловете:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="72"/>
        <source>modification time</source>
        <translation>време на промяна</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="72"/>
        <source>packing time</source>
        <translation>време на пакетиране</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="74"/>
        <source>Encryption:</source>
        <translation>Шифроване:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="74"/>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="76"/>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="76"/>
        <source>Read-only:</source>
        <translation>Само за четене:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="78"/>
        <source>Vault:</source>
        <translation>Трезор:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="78"/>
        <source>extracting to disk is forbidden</source>
        <translation>извличането на диска е забранено</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="80"/>
        <source>Author:</source>
        <translation>Автор:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="82"/>
        <source>Contacts:</source>
        <translation>Контакти:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="84"/>
        <source>Copyright:</source>
        <translation>Авторски права:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="89"/>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>LicenseDialog</name>
    <message>
        <location filename="../../src/dialogs/LicenseDialog.cpp" line="101"/>
        <location filename="../../src/dialogs/LicenseDialog.cpp" line="125"/>
        <source>License agreement</source>
        <translation>Лицензионно споразумение</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/LicenseDialog.cpp" line="116"/>
        <source>License text is unavailable.</source>
        <translation>Текстът на лиценза не е достъпен.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/LicenseDialog.cpp" line="127"/>
        <source>Language:</source>
        <translation>Език:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/LicenseDialog.cpp" line="129"/>
        <source>Accept the agreement</source>
        <translation>Приемане на споразумението</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/LicenseDialog.cpp" line="131"/>
        <source>Discard</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>LogModel</name>
    <message>
        <location filename="../../src/window/LogModel.cpp" line="104"/>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <location filename="../../src/window/LogModel.cpp" line="105"/>
        <source>Time</source>
        <translation>Време</translation>
    </message>
    <message>
        <location filename="../../src/window/LogModel.cpp" line="106"/>
        <source>Message</source>
        <translation>Съобщение</translation>
    </message>
</context>
<context>
    <name>LogViewerDialog</name>
    <message>
        <location filename="../../src/window/LogViewerDialog.cpp" line="40"/>
        <source>Viewing logs</source>
        <translation>Преглед на дневниците</translation>
    </message>
    <message>
        <location filename="../../src/window/LogViewerDialog.cpp" line="67"/>
        <source>Save to file</source>
        <translation>Запазване във файл</translation>
    </message>
    <message>
        <location filename="../../src/window/LogViewerDialog.cpp" line="136"/>
        <location filename="../../src/window/LogViewerDialog.cpp" line="145"/>
        <source>Save logs</source>
        <translation>Запазване на дневниците</translation>
    </message>
    <message>
        <location filename="../../src/window/LogViewerDialog.cpp" line="137"/>
        <source>Logs (*.%1)</source>
        <translation>Дневници (*.%1)</translation>
    </message>
    <message>
        <location filename="../../src/window/LogViewerDialog.cpp" line="145"/>
        <source>The log could not be saved.</source>
        <translation>Дневникът не може да бъде запазен.</translation>
    </message>
    <message>
        <location filename="../../src/window/LogViewerDialog.cpp" line="148"/>
        <source>Nothing was written to:
%1</source>
        <translation>Нищо не беше записано в:
%1</translation>
    </message>
</context>
<context>
    <name>MainInfoWidget</name>
    <message>
        <location filename="../../src/browser/MainInfoWidget.cpp" line="64"/>
        <source>Drag files or stowbox here,</source>
        <translation>Плъзнете файлове или stowbox тук,</translation>
    </message>
    <message>
        <location filename="../../src/browser/MainInfoWidget.cpp" line="65"/>
        <source>or select the desired actions from the control panel</source>
        <translation>или изберете желаните действия от контролния панел</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp"/>
        <source>The files were extracted.</source>
        <translation>Файловете бяха извлечени.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindow.cpp" line="115"/>
        <source>%1 [read-only]</source>
        <translation>%1 [само за четене]</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindow.cpp" line="117"/>
        <source>%1 [vault]</source>
        <translation>%1 [трезор]</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowDragOut.cpp" line="42"/>
        <location filename="../../src/window/MainWindowDragOut.cpp" line="50"/>
        <location filename="../../src/window/MainWindowExtract.cpp" line="167"/>
        <source>Extract files...</source>
        <translation>Извличане на файлове...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="45"/>
        <source>Are you sure you want to reset all changes and create a new stowbox?</source>
        <translation>Наистина ли искате да отхвърлите всички промени и да създадете нов stowbox?</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="49"/>
        <source>Are you sure you want to close the stowbox and create a new stowbox?</source>
        <translation>Наистина ли искате да затворите stowbox-а и да създадете нов stowbox?</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="54"/>
        <source>Crete new stowbox?</source>
        <translation>Да бъде ли създаден нов stowbox?</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="60"/>
        <source>Open files</source>
        <translation>Отваряне на файлове</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="73"/>
        <source>Open directory</source>
        <translation>Отваряне на папка</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="88"/>
        <source>The stowbox into which you want to add files is divided into parts. Files will be added directly to the container and written to disk.</source>
        <translation>Stowbox-ът, в който искате да добавите файлове, е разделен на части. Файловете ще бъдат добавени директно в контейнера и записани на диска.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="90"/>
        <location filename="../../src/window/MainWindowFileList.cpp" line="216"/>
        <source>The operation will take some time. Continue?</source>
        <translation>Операцията ще отнеме известно време. Продължаване?</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="91"/>
        <source>Adding files</source>
        <translation>Добавяне на файлове</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="97"/>
        <source>Scanning files in a directory...</source>
        <translation>Сканиране на файловете в папката...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="97"/>
        <source>File preparation</source>
        <translation>Подготовка на файловете</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="109"/>
        <location filename="../../src/window/MainWindowFileList.cpp" line="120"/>
        <source>Failed to add...</source>
        <translation>Неуспешно добавяне...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="110"/>
        <source>Failed to add the following paths</source>
        <translation>Следните пътища не можаха да бъдат добавени</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="122"/>
        <source>Failed to add the following items</source>
        <translation>Следните елементи не можаха да бъдат добавени</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="146"/>
        <source>New files will be append to %1.%2.&lt;br&gt;Continue?</source>
        <translation>Новите файлове ще бъдат добавени към %1.%2.&lt;br&gt;Продължаване?</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="148"/>
        <source>Some files will be removed from %1.%2.&lt;br&gt;Continue?</source>
        <translation>Някои файлове ще бъдат премахнати от %1.%2.&lt;br&gt;Продължаване?</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="150"/>
        <source>The changes made will be written to %1.%2.&lt;br&gt;Continue?</source>
        <translation>Направените промени ще бъдат записани в %1.%2.&lt;br&gt;Продължаване?</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="154"/>
        <location filename="../../src/window/MainWindowFileList.cpp" line="175"/>
        <source>Save stowbox...</source>
        <translation>Запазване на stowbox...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="187"/>
        <source>Save stowbox error!</source>
        <translation>Грешка при запазване на stowbox!</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="188"/>
        <source>Can&apos;t save stowbox. Path: 
%1</source>
        <translation>Stowbox-ът не може да бъде запазен. Път: 
%1</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="214"/>
        <source>The stowbox from which you want to delete files is divided into parts. Files will be deleted directly from the container and written to disk.</source>
        <translation>Stowbox-ът, от който искате да изтриете файлове, е разделен на части. Файловете ще бъдат изтрити директно от контейнера и записани на диска.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="217"/>
        <source>Deleting files</source>
        <translation>Изтриване на файлове</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="230"/>
        <source>Delete...</source>
        <translation>Изтриване...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="232"/>
        <source>The following items will be removed:</source>
        <translation>Следните елементи ще бъдат премахнати:</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="242"/>
        <source>Delete files...</source>
        <translation>Изтриване на файлове...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="253"/>
        <source>Failed to delete...</source>
        <translation>Неуспешно изтриване...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="254"/>
        <source>Failed to remove the following items</source>
        <translation>Следните елементи не можаха да бъдат премахнати</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="38"/>
        <source>Failed to unpack files...</source>
        <translation>Файловете не можаха да бъдат извлечени...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="39"/>
        <source>Failed to unpack the following files</source>
        <translation>Следните файлове не можаха да бъдат извлечени</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="37"/>
        <source>The extraction was cancelled. These items were not extracted</source>
        <translation>Разархивирането беше отменено. Тези елементи не бяха извлечени</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="67"/>
        <source>Diagnostic...</source>
        <translation>Диагностика...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="74"/>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="78"/>
        <source>Diagnostic</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="74"/>
        <source>Diagnostic process completed successfully!</source>
        <translation>Диагностиката завърши успешно!</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="79"/>
        <source>Errors were detected during the diagnostic process.</source>
        <translation>По време на диагностиката са открити грешки.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="85"/>
        <source>Rebuild indexes</source>
        <translation>Възстановяване на индексите</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="86"/>
        <source>During the process of rebuilding indexes, the Stowbox will be rewritten on disk</source>
        <translation>По време на възстановяването на индексите stowbox-ът ще бъде презаписан на диска</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="87"/>
        <source>The process may take a long time. Continue?</source>
        <translation>Процесът може да отнеме много време. Продължаване?</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="91"/>
        <source>Rebuild indexes...</source>
        <translation>Възстановяване на индексите...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="98"/>
        <source>Rebuild indexes process completed successfully!</source>
        <translation>Възстановяването на индексите завърши успешно!</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="102"/>
        <source>Errors were detected during the rebuilding indexes.</source>
        <translation>По време на възстановяването на индексите са открити грешки.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="25"/>
        <source>Are you sure you want to reset all changes and open %1?</source>
        <translation>Наистина ли искате да отхвърлите всички промени и да отворите %1?</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="27"/>
        <source>Are you sure you want to close the stowbox and open %1?</source>
        <translation>Наистина ли искате да затворите stowbox-а и да отворите %1?</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="29"/>
        <source>New</source>
        <translation>Нов</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="38"/>
        <source>Password</source>
        <translation>Парола</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="38"/>
        <source>Enter password:</source>
        <translation>Въведете парола:</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="45"/>
        <source>Loading stowbox...</source>
        <translation>Зареждане на stowbox...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="71"/>
        <source>This stowbox was created by an older application version</source>
        <translation>Този stowbox е създаден с по-стара версия на приложението</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="72"/>
        <source>The container format of previous versions is not supported: create a new archive with this version. The exact reason is in the log.</source>
        <translation>Форматът на контейнера от предишните версии не се поддържа: създайте нов архив с тази версия. Точната причина е в дневника.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="75"/>
        <source>Read stowbox error</source>
        <translation>Грешка при четене на stowbox</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="76"/>
        <source>Can&apos;t read stowbox: 
%1</source>
        <translation>Stowbox-ът не може да бъде прочетен: 
%1</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="77"/>
        <source>Possible reasons: a wrong password, a damaged container, or a container written by a newer library version — the latter happens when the shell is rolled back to an older build, and updating the application opens it again. The exact reason is in the log.</source>
        <translation>Възможни причини: грешна парола, повреден контейнер или контейнер, записан от по-нова версия на библиотеката — последното се случва, когато програмата е върната към по-стара версия, а обновяването на приложението го отваря отново. Точната причина е в дневника.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="94"/>
        <source>Enter password again</source>
        <translation>Въвеждане на паролата отново</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowCreate.cpp" line="71"/>
        <source>Create stowbox...</source>
        <translation>Създаване на stowbox...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowCreate.cpp" line="88"/>
        <source>Create stowbox error!</source>
        <translation>Грешка при създаване на stowbox!</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowCreate.cpp" line="89"/>
        <source>Can&apos;t create stowbox. Path: 
%1</source>
        <translation>Stowbox-ът не може да бъде създаден. Път: 
%1</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowCreate.cpp" line="97"/>
        <source>A file named
%1
appeared while the stowbox was being written and was left as it is. The stowbox was not created and nothing was replaced. To create it, add its files again and choose another name.</source>
        <translation>Файл с име
%1
се появи, докато stowbox-ът се записваше, и беше оставен непроменен. Stowbox-ът не беше създаден и нищо не беше заменено. За да го създадете, добавете файловете му отново и изберете друго име.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="39"/>
        <source>Archive parts are missing</source>
        <translation>Липсват части от архива</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp"/>
        <source>Archive parts belong to another container</source>
        <translation>Части от архива принадлежат на друг контейнер</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp"/>
        <source>Extraction was not started: the files of parts %1 next to the container belong to another container. Put this container&apos;s own parts in their place and repeat the extraction.</source>
        <translation>Извличането не е започнало: файловете на части %1 до контейнера принадлежат на друг контейнер. Поставете на тяхно място собствените части на този контейнер и повторете извличането.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp"/>
        <source>Extraction was not started: parts %1 are missing, and the files of parts %2 next to the container belong to another container. Put this container&apos;s own parts next to it and repeat the extraction.</source>
        <translation>Извличането не е започнало: липсват части %1, а файловете на части %2 до контейнера принадлежат на друг контейнер. Поставете собствените части на този контейнер до него и повторете извличането.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="40"/>
        <source>Extraction was not started: parts %1 are missing. Put them next to the container and repeat the extraction.</source>
        <translation>Извличането не е започнало: липсват части %1. Поставете ги до контейнера и повторете извличането.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="49"/>
        <source>Extraction options</source>
        <translation>Настройки на извличането</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="51"/>
        <source>Delete parts after extraction</source>
        <translation>Изтриване на частите след извличане</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="54"/>
        <source>A part is deleted when all its data has been extracted; the archive tree and sizes do not change. Repeating the extraction of the same files will require the original parts: the operation cannot be undone.</source>
        <translation>Частта се изтрива, когато всички нейни данни са извлечени; дървото и размерите на архива не се променят. За повторно извличане на същите файлове ще са нужни оригиналните части: операцията не може да бъде отменена.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="73"/>
        <source>Extract stowbox to...</source>
        <translation>Извличане на stowbox в...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="90"/>
        <source>Continue the interrupted extraction?</source>
        <translation>Да бъде ли продължено прекъснатото извличане?</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="91"/>
        <source>Extraction was interrupted previously: %1% (%2 of %3 records, %4 of %5).</source>
        <translation>Извличането беше прекъснато по-рано: %1% (%2 от %3 записа, %4 от %5).</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="96"/>
        <source>Continue</source>
        <translation>Продължаване</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="97"/>
        <source>Start over</source>
        <translation>Започване отначало</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="116"/>
        <source>Extract stowbox...</source>
        <translation>Извличане на stowbox...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="128"/>
        <source>Unpack stowbox error!</source>
        <translation>Грешка при разпакетиране на stowbox!</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="129"/>
        <source>Can&apos;t unpack stowbox. Path: 
%1</source>
        <translation>Stowbox-ът не може да бъде разпакетиран. Път: 
%1</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="136"/>
        <source>Extract file(s) to...</source>
        <translation>Извличане на файл(ове) в...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindow.cpp"/>
        <source>Exit</source>
        <translation>Изход</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindow.cpp"/>
        <source>Are you sure you want to reset all changes and exit?</source>
        <translation>Наистина ли искате да отхвърлите всички промени и да излезете?</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindow.cpp"/>
        <source>Are you sure you want to discard the unsaved changes and exit?</source>
        <translation>Наистина ли искате да отхвърлите незаписаните промени и да излезете?</translation>
    </message>
</context>
<context>
    <name>MediaView</name>
    <message>
        <location filename="../../src/preview/MediaAudioPage.cpp" line="87"/>
        <source>Vinyl</source>
        <translation>Винил</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaAudioPage.cpp" line="88"/>
        <source>Particles</source>
        <translation>Частици</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaAudioPage.cpp" line="89"/>
        <source>Radial spectrum</source>
        <translation>Радиален спектър</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaAudioPage.cpp" line="90"/>
        <source>Oscilloscope</source>
        <translation>Осцилоскоп</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaAudioPage.cpp" line="91"/>
        <source>No animation</source>
        <translation>Без анимация</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaView.cpp" line="161"/>
        <source>Previous file</source>
        <translation>Предишен файл</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaView.cpp" line="162"/>
        <source>Play/Pause</source>
        <translation>Възпроизвеждане/пауза</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaView.cpp" line="163"/>
        <source>Next file</source>
        <translation>Следващ файл</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaView.cpp" line="182"/>
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaView.cpp" line="192"/>
        <source>Mute</source>
        <translation>Без звук</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaView.cpp" line="199"/>
        <source>Volume</source>
        <translation>Сила на звука</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaView.cpp" line="201"/>
        <source>Fullscreen</source>
        <translation>Цял екран</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaViewPlayback.cpp" line="46"/>
        <location filename="../../src/preview/MediaViewPlayback.cpp" line="106"/>
        <source>File is not available.</source>
        <translation>Файлът не е достъпен.</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaViewPlayback.cpp" line="57"/>
        <source>File could not be read.</source>
        <translation>Файлът не може да бъде прочетен.</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaViewPlayback.cpp"/>
        <source>File is empty.</source>
        <translation>Файлът е празен.</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaViewPlayback.cpp" line="122"/>
        <source>Media player</source>
        <translation>Медиен плейър</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaViewPlayback.cpp" line="192"/>
        <source>Unable to play media.</source>
        <translation>Медията не може да бъде възпроизведена.</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaViewPlayback.cpp"/>
        <source>This video cannot be shown: this computer has no decoder for its %1 pictures. Only its sound is played.</source>
        <translation>Това видео не може да бъде показано: на този компютър няма декодер за картината му във формат %1. Възпроизвежда се само звукът му.</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaViewPlayback.cpp"/>
        <source>The file ends at %1 of %2: the rest of its data is missing.</source>
        <translation>Файлът свършва на %1 от %2: останалата част от данните липсва.</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaViewPlayback.cpp"/>
        <source>The file ends early: the rest of its data is missing.</source>
        <translation>Файлът свършва преждевременно: останалата част от данните липсва.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <location filename="../../src/window/MenuBar.cpp" line="65"/>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <location filename="../../src/window/MenuBar.cpp" line="66"/>
        <source>Commands</source>
        <translation>Команди</translation>
    </message>
    <message>
        <location filename="../../src/window/MenuBar.cpp" line="67"/>
        <source>Parameters</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <location filename="../../src/window/MenuBar.cpp" line="68"/>
        <source>Reference</source>
        <translation>Помощ</translation>
    </message>
    <message>
        <location filename="../../src/window/MenuBar.cpp" line="69"/>
        <source>Language</source>
        <translation>Език</translation>
    </message>
    <message>
        <location filename="../../src/window/MenuBar.cpp" line="70"/>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
</context>
<context>
    <name>OpenWithDialog</name>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="71"/>
        <source>Open with</source>
        <translation>Отваряне с</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="90"/>
        <source>Unknown file</source>
        <translation>Неизвестен файл</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="93"/>
        <source>This file type is not recognized. Choose how to open it.</source>
        <translation>Този тип файл не е разпознат. Изберете как да бъде отворен.</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="109"/>
        <source>Text viewer</source>
        <translation>Преглед на текст</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="109"/>
        <source>Open as plain text</source>
        <translation>Отваряне като обикновен текст</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="110"/>
        <source>Image viewer</source>
        <translation>Преглед на изображения</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="110"/>
        <source>Open as an image</source>
        <translation>Отваряне като изображение</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="111"/>
        <source>Media player</source>
        <translation>Медиен плейър</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="111"/>
        <source>Open as audio/video</source>
        <translation>Отваряне като аудио/видео</translation>
    </message>
</context>
<context>
    <name>ProgressBarDialog</name>
    <message>
        <location filename="../../src/window/ProgressBarBuffers.cpp" line="43"/>
        <source>read</source>
        <translation>четене</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarBuffers.cpp" line="43"/>
        <source>write</source>
        <translation>запис</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarBuffers.cpp" line="45"/>
        <source>Buffer: %1 %2</source>
        <translation>Буфер: %1 %2</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarBuffers.cpp" line="47"/>
        <source>Max: %1</source>
        <translation>Макс.: %1</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="175"/>
        <source>Processed: %1</source>
        <translation>Обработени: %1</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="179"/>
        <source>Speed: %1/s</source>
        <translation>Скорост: %1/с</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="183"/>
        <source>Ratio: %1%</source>
        <translation>Степен на компресия: %1%</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="195"/>
        <source>Attention !!!</source>
        <translation>Внимание!!!</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="196"/>
        <source>Do you really want to cancel? &lt;br&gt;All operations will be interrupted!</source>
        <translation>Наистина ли искате да отмените? &lt;br&gt;Всички операции ще бъдат прекъснати!</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="214"/>
        <source>Interrupted...</source>
        <translation>Прекъснато...</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="70"/>
        <source>seconds</source>
        <translation>сек.</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="70"/>
        <source>minutes</source>
        <translation>мин.</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="71"/>
        <source>days</source>
        <translation>дни</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="71"/>
        <source>hours</source>
        <translation>ч.</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="72"/>
        <source>months</source>
        <translation>мес.</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="72"/>
        <source>years</source>
        <translation>г.</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="73"/>
        <source>second</source>
        <translation>сек.</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="73"/>
        <source>minute</source>
        <translation>мин.</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="74"/>
        <source>hour</source>
        <translation>ч.</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="74"/>
        <source>day</source>
        <translation>ден</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="75"/>
        <source>month</source>
        <translation>мес.</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="75"/>
        <source>year</source>
        <translation>г.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>%1 is already in the stowbox, so it was not added again. Rename the file, or delete the stored one first.</source>
        <translation>%1 вече е в stowbox-а, затова не беше добавен отново. Преименувайте файла или първо изтрийте съхранения.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>Another program moved the destination %1 while the files were extracted: the extracted files are all in %2.</source>
        <translation>Друга програма премести местоназначението %1, докато файловете се извличаха: всички извлечени файлове са в %2.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>%1 is a folder an earlier extraction left behind. It may hold files that extraction was replacing: look into it, keep what is yours, then delete it.</source>
        <translation>%1 е папка, оставена от предишно извличане. Тя може да съдържа файлове, които онова извличане е заменяло: прегледайте я, запазете своето и след това я изтрийте.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>You may not write there, so nothing could be written. Choose a folder you may write to.</source>
        <translation>Нямате право да записвате там, затова нищо не можа да бъде записано. Изберете папка, в която имате право да записвате.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>The disk is full, so not everything could be written. Free some space on it, or choose a folder on another disk.</source>
        <translation>Дискът е пълен, затова не всичко можа да бъде записано. Освободете място на него или изберете папка на друг диск.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>The disk can only be read, so nothing could be written to it. Choose a folder on another disk.</source>
        <translation>Дискът е само за четене, затова нищо не можа да бъде записано на него. Изберете папка на друг диск.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>%1 is a folder that is not empty, so the item of that name was not put in its place. Move or rename the folder, then extract again.</source>
        <translation>%1 е папка, която не е празна, затова елементът със същото име не беше поставен на нейно място. Преместете или преименувайте папката и след това извлечете отново.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>The stowbox file is missing: it was deleted or moved after it was opened. Put it back, or open it where it is now.</source>
        <translation>Файлът на stowbox-а липсва: той е бил изтрит или преместен, след като е отворен. Върнете го обратно или го отворете там, където е сега.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>The stowbox was changed by another program since it was opened, so its files cannot be read from it. Open it again.</source>
        <translation>Stowbox беше променен от друга програма, след като е отворен, затова файловете му не могат да бъдат прочетени от него. Отворете го отново.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>Another program is saving this stowbox right now, so nothing was written. Try again when it has finished.</source>
        <translation>Друга програма записва този stowbox в момента, затова нищо не беше записано. Опитайте отново, когато тя приключи.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>Another program is reading this stowbox right now, so nothing was written. Save again once that program has closed it.</source>
        <translation>Друга програма чете този stowbox в момента, затова нищо не беше записано. Запишете отново, след като тя го затвори.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp" line="31"/>
        <source>The stowbox was changed by another program since it was opened, so nothing was written. Open it again before saving changes to it.</source>
        <translation>Stowbox беше променен от друга програма, след като е отворен, затова нищо не беше записано. Отворете го отново, преди да запазвате промени в него.</translation>
    </message>
    <message>
        <location filename="../../src/core/AppSettings.cpp" line="38"/>
        <source>B</source>
        <translation>Б</translation>
    </message>
    <message>
        <location filename="../../src/core/AppSettings.cpp" line="39"/>
        <source>Kb</source>
        <translation>Кб</translation>
    </message>
    <message>
        <location filename="../../src/core/AppSettings.cpp" line="40"/>
        <source>Mb</source>
        <translation>Мб</translation>
    </message>
    <message>
        <location filename="../../src/core/AppSettings.cpp" line="41"/>
        <source>Gb</source>
        <translation>Гб</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersName.cpp" line="17"/>
        <source>The name cannot be empty.</source>
        <translation>Името не може да бъде празно.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersName.cpp" line="19"/>
        <source>The name &quot;%1&quot; is not allowed.</source>
        <translation>Името „%1“ не е разрешено.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersName.cpp" line="23"/>
        <source>The character &quot;%1&quot; is not allowed in the name.</source>
        <translation>Знакът „%1“ не е разрешен в името.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersName.cpp" line="31"/>
        <source>The name is too long: %1 bytes in UTF-8, at most %2 are allowed.</source>
        <translation>Името е твърде дълго: %1 байта в UTF-8, разрешени са най-много %2.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersSize.cpp" line="14"/>
        <source>%1  B</source>
        <translation>%1  Б</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersSize.cpp" line="16"/>
        <source>%1 KB</source>
        <translation>%1 Кб</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersSize.cpp" line="17"/>
        <source>%1 MB</source>
        <translation>%1 Мб</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersSize.cpp" line="18"/>
        <source>%1 GB</source>
        <translation>%1 Гб</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersSize.cpp" line="19"/>
        <source>%1 TB</source>
        <translation>%1 Тб</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenPreview.cpp" line="54"/>
        <source>The file %1 is large: %2.</source>
        <translation>Файлът %1 е голям: %2.</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenPreview.cpp" line="56"/>
        <source>Opening it takes at least %1 of memory. Continue?</source>
        <translation>Отварянето му изисква поне %1 памет. Продължаване?</translation>
    </message>
    <message>
        <location filename="../../src/window/LogModel.cpp" line="24"/>
        <location filename="../../src/window/LogViewerDialog.cpp" line="58"/>
        <source>INFO</source>
        <translation>ИНФО</translation>
    </message>
    <message>
        <location filename="../../src/window/LogModel.cpp" line="25"/>
        <location filename="../../src/window/LogViewerDialog.cpp" line="59"/>
        <source>WARNING</source>
        <translation>ПРЕДУПРЕЖДЕНИЕ</translation>
    </message>
    <message>
        <location filename="../../src/window/LogModel.cpp" line="26"/>
        <location filename="../../src/window/LogViewerDialog.cpp" line="60"/>
        <source>ERROR</source>
        <translation>ГРЕШКА</translation>
    </message>
</context>
<context>
    <name>QPushButton</name>
    <message>
        <location filename="../../src/browser/FileManagerDialog.cpp" line="86"/>
        <location filename="../../src/browser/FilesModel.cpp" line="278"/>
        <location filename="../../src/browser/FilesModel.cpp" line="293"/>
        <location filename="../../src/browser/UpdateNodesDialog.cpp" line="48"/>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="85"/>
        <location filename="../../src/dialogs/DiagnosticDialog.cpp" line="34"/>
        <location filename="../../src/dialogs/SetPasswordDialog.cpp" line="95"/>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="37"/>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="54"/>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="110"/>
        <location filename="../../src/window/LogViewerDialog.cpp" line="85"/>
        <location filename="../../src/window/LogViewerDialog.cpp" line="149"/>
        <location filename="../../src/window/MainWindowExtract.cpp" line="59"/>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="54"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerDialog.cpp" line="90"/>
        <location filename="../../src/dialogs/SetPasswordDialog.cpp" line="96"/>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="38"/>
        <location filename="../../src/window/MainWindowExtract.cpp" line="60"/>
        <location filename="../../src/window/MainWindowExtract.cpp" line="98"/>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="73"/>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <location filename="../../src/browser/FilesModel.cpp" line="295"/>
        <source>Show more...</source>
        <translation>Още...</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenPreview.cpp" line="58"/>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="198"/>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenPreview.cpp" line="59"/>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="199"/>
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="160"/>
        <source>More details...</source>
        <translation>Подробности...</translation>
    </message>
</context>
<context>
    <name>SearchFilesModel</name>
    <message>
        <location filename="../../src/browser/SearchFilesModel.cpp" line="46"/>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <location filename="../../src/browser/SearchFilesModel.cpp" line="46"/>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <location filename="../../src/browser/SearchFilesModel.cpp" line="46"/>
        <source>Modified</source>
        <translation>Променен</translation>
    </message>
</context>
<context>
    <name>SearchLine</name>
    <message>
        <location filename="../../src/window/SearchLine.cpp" line="14"/>
        <source>Srearch...</source>
        <translation>Търсене...</translation>
    </message>
</context>
<context>
    <name>SetPasswordDialog</name>
    <message>
        <location filename="../../src/dialogs/SetPasswordDialog.cpp" line="35"/>
        <source>Setting encryption options</source>
        <translation>Настройки на шифроването</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SetPasswordDialog.cpp" line="50"/>
        <source>Password mismatch!</source>
        <translation>Паролите не съвпадат!</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SetPasswordDialog.cpp" line="57"/>
        <source>Password:</source>
        <translation>Парола:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SetPasswordDialog.cpp" line="58"/>
        <source>Confirm password:</source>
        <translation>Потвърждаване на паролата:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SetPasswordDialog.cpp" line="60"/>
        <source>Show password</source>
        <translation>Показване на паролата</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SetPasswordDialog.cpp" line="70"/>
        <source>Encryption size:</source>
        <translation>Размер на шифроването:</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="24"/>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="31"/>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="98"/>
        <source>Author</source>
        <translation>Автор</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="32"/>
        <source>Stowbox</source>
        <translation>Stowbox</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="50"/>
        <source>The part size is too small</source>
        <translation>Размерът на частта е твърде малък</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="52"/>
        <source>A part must hold at least 1 Mb. Choose a larger default part size, or 0 to create stowboxes without parts.</source>
        <translation>Една част трябва да побира поне 1 Мб. Изберете по-голям размер на частта по подразбиране или 0, за да създавате stowbox без части.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="77"/>
        <source>Reset to default</source>
        <translation>Възстановяване на стандартните</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="77"/>
        <source>Reset settings to default?</source>
        <translation>Да бъдат ли възстановени стандартните настройки?</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="79"/>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="80"/>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="103"/>
        <source>Attention!</source>
        <translation>Внимание!</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="104"/>
        <source>Changing the settings in this window may break the stowbox during creation. When changing these parameters, you must understand why you are doing this and what result you want to get.&lt;br&gt;If unsuccessful, you can return to the default settings by clicking the appropriate button.</source>
        <translation>Промяната на настройките в този прозорец може да повреди stowbox-а при създаването му. Когато променяте тези параметри, трябва да разбирате защо го правите и какъв резултат искате да получите.&lt;br&gt;При неуспех можете да се върнете към стандартните настройки със съответния бутон.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="111"/>
        <source>Don&apos;t show again</source>
        <translation>Да не се показва повече</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="86"/>
        <source>Stowbox author details</source>
        <translation>Данни за автора на stowbox</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="88"/>
        <source>Enter your name</source>
        <translation>Въведете името си</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="90"/>
        <source>Enter copyright</source>
        <translation>Въведете авторските права</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="99"/>
        <source>Copyright</source>
        <translation>Авторски права</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="100"/>
        <source>Contacts</source>
        <translation>Контакти</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="101"/>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="112"/>
        <source>Stowbox settings</source>
        <translation>Настройки на stowbox</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="114"/>
        <source>Enable memory optimization</source>
        <translation>Включване на оптимизацията на паметта</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="120"/>
        <source>Default compression method:</source>
        <translation>Метод на компресия по подразбиране:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="130"/>
        <source>Split into parts by default:</source>
        <translation>Разделяне на части по подразбиране:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="131"/>
        <source>Maximum stowbox size:</source>
        <translation>Максимален размер на stowbox:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="132"/>
        <source>Minimum size of one block:</source>
        <translation>Минимален размер на един блок:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="133"/>
        <source>Maximum size of one block:</source>
        <translation>Максимален размер на един блок:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="134"/>
        <source>Maximum cache size:</source>
        <translation>Максимален размер на кеша:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="145"/>
        <source>Default</source>
        <translation>По подразбиране</translation>
    </message>
</context>
<context>
    <name>SupportUsDialog</name>
    <message>
        <location filename="../../src/dialogs/SupportUsDialog.cpp" line="54"/>
        <source>Support us</source>
        <translation>Подкрепете ни</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SupportUsDialog.cpp" line="63"/>
        <source>Support our project</source>
        <translation>Подкрепете нашия проект</translation>
    </message>
</context>
<context>
    <name>TextView</name>
    <message>
        <location filename="../../src/preview/SyntaxModeSelector.cpp" line="65"/>
        <source>Select Language Mode</source>
        <translation>Избор на езиков режим</translation>
    </message>
    <message>
        <location filename="../../src/preview/SyntaxModeSelector.cpp" line="79"/>
        <source>No matching languages</source>
        <translation>Няма съвпадащи езици</translation>
    </message>
    <message>
        <location filename="../../src/preview/SyntaxModeSelector.cpp" line="97"/>
        <location filename="../../src/preview/SyntaxModeSelector.cpp" line="123"/>
        <location filename="../../src/preview/TextView.cpp" line="159"/>
        <location filename="../../src/preview/TextView.cpp" line="160"/>
        <source>Plain Text</source>
        <translation>Обикновен текст</translation>
    </message>
    <message>
        <location filename="../../src/preview/SyntaxModeSelector.cpp" line="133"/>
        <location filename="../../src/preview/TextView.cpp" line="160"/>
        <source>Syntax highlighting: %1</source>
        <translation>Оцветяване на синтаксиса: %1</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="57"/>
        <source>Find</source>
        <translation>Търсене</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="64"/>
        <source>Match Case (%1)</source>
        <translation>Зачитане на регистъра (%1)</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="66"/>
        <source>Match Whole Word (%1)</source>
        <translation>Само цели думи (%1)</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="68"/>
        <source>Use Regular Expression (%1)</source>
        <translation>Регулярен израз (%1)</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="83"/>
        <source>Previous Match (%1)</source>
        <translation>Предишно съвпадение (%1)</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="86"/>
        <source>Next Match (%1)</source>
        <translation>Следващо съвпадение (%1)</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="89"/>
        <source>Close (%1)</source>
        <translation>Затваряне (%1)</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="207"/>
        <source>Invalid pattern</source>
        <translation>Невалиден шаблон</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="210"/>
        <source>No results</source>
        <translation>Няма резултати</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="212"/>
        <source>%1 of %2+</source>
        <translation>%1 от %2+</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="212"/>
        <source>%1 of %2</source>
        <translation>%1 от %2</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextView.cpp" line="127"/>
        <source>File list</source>
        <translation>Списък с файлове</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextView.cpp" line="143"/>
        <source>Word Wrap (%1)</source>
        <translation>Пренасяне на редовете (%1)</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextView.cpp" line="151"/>
        <source>Find (%1)</source>
        <translation>Търсене (%1)</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextView.cpp" line="209"/>
        <source>Text viewer</source>
        <translation>Преглед на текст</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextViewLoad.cpp" line="65"/>
        <location filename="../../src/preview/TextViewLoad.cpp" line="77"/>
        <location filename="../../src/preview/TextViewLoad.cpp" line="88"/>
        <source>File is not available.</source>
        <translation>Файлът не е достъпен.</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextViewLoad.cpp" line="52"/>
        <source>There is not enough memory to show this file: opening it takes at least %1.</source>
        <translation>Няма достатъчно памет за показване на този файл: отварянето му изисква поне %1.</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextViewLoad.cpp" line="77"/>
        <location filename="../../src/preview/TextViewLoad.cpp" line="88"/>
        <source>File could not be read.</source>
        <translation>Файлът не може да бъде прочетен.</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextViewLoad.cpp" line="81"/>
        <source>File is empty.</source>
        <translation>Файлът е празен.</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextViewLoad.cpp" line="112"/>
        <source>The whole file is loaded into memory: %1.</source>
        <translation>Целият файл се зарежда в паметта: %1.</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextViewSidePanel.cpp" line="109"/>
        <source>%1, modified %2</source>
        <translation>%1, променен %2</translation>
    </message>
</context>
<context>
    <name>UpdateNodesDialog</name>
    <message>
        <location filename="../../src/browser/UpdateNodesDialog.cpp" line="27"/>
        <source>Changes made</source>
        <translation>Направени промени</translation>
    </message>
</context>
<context>
    <name>UpdateNodesModel</name>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="58"/>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="59"/>
        <source>Item</source>
        <translation>Елемент</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="60"/>
        <source>Target path</source>
        <translation>Целеви път</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="61"/>
        <source>Source path</source>
        <translation>Изходен път</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="81"/>
        <source>Added</source>
        <translation>Добавен</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="82"/>
        <source>Removed</source>
        <translation>Премахнат</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="83"/>
        <source>Moved</source>
        <translation>Преместен</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="84"/>
        <source>Renamed</source>
        <translation>Преименуван</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="85"/>
        <source>Link created</source>
        <translation>Създадена е връзка</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="86"/>
        <source>Fold created</source>
        <translation>Създадена е папка</translation>
    </message>
</context>
<context>
    <name>changelog</name>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="28"/>
        <source>Added container diagnostics</source>
        <translation>Добавена е диагностика на контейнера</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="29"/>
        <source>Added a log display window</source>
        <translation>Добавен е прозорец за преглед на дневника</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="30"/>
        <source>Improved application design</source>
        <translation>Подобрен е дизайнът на приложението</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="32"/>
        <source>New tools have been added for working with containers. Now such possibilities are available in the container as moving elements, creating new directories, creating new links (shortcuts)</source>
        <translation>Добавени са нови инструменти за работа с контейнери. Сега в контейнера са достъпни възможности като преместване на елементи, създаване на нови папки и създаване на нови връзки (преки пътища)</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="36"/>
        <source>Improved interaction with the container file system</source>
        <translation>Подобрено е взаимодействието с файловата система на контейнера</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="38"/>
        <source>Added project support window</source>
        <translation>Добавен е прозорец за подкрепа на проекта</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="39"/>
        <source>Fixed errors in the container file system display tree</source>
        <translation>Поправени са грешки в дървото на файловата система на контейнера</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="40"/>
        <source>Improved container operations progress dialog box</source>
        <translation>Подобрен е прозорецът за напредъка на операциите с контейнера</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="41"/>
        <source>Fixed some errors when working with the container</source>
        <translation>Поправени са някои грешки при работа с контейнера</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="43"/>
        <source>Improved design of dialog boxes in the application</source>
        <translation>Подобрен е дизайнът на диалоговите прозорци на приложението</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="44"/>
        <source>Fixed some errors in working with containers</source>
        <translation>Поправени са някои грешки в работата с контейнери</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="45"/>
        <source>Added support for Snappy compression algorithm</source>
        <translation>Добавена е поддръжка на алгоритъма за компресия Snappy</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="46"/>
        <source>Added support for Linux OS</source>
        <translation>Добавена е поддръжка на Linux</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="48"/>
        <source>Built-in preview for text and images on double-click</source>
        <translation>Вграден преглед на текст и изображения с двойно щракване</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="49"/>
        <source>Open-with dialog for unrecognized file types</source>
        <translation>Диалог „Отваряне с“ за неразпознати типове файлове</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="50"/>
        <source>Improved drag-and-drop on Windows and macOS</source>
        <translation>Подобрено е плъзгането и пускането в Windows и macOS</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="51"/>
        <source>Updated Veltra integration</source>
        <translation>Обновена е интеграцията с Veltra</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="52"/>
        <source>Added more interface languages</source>
        <translation>Добавени са още езици на интерфейса</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="54"/>
        <source>Syntax highlighting in the built-in text preview</source>
        <translation>Оцветяване на синтаксиса във вградения преглед на текст</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="55"/>
        <source>Zoom and a control panel in the image preview</source>
        <translation>Мащабиране и контролен панел в прегледа на изображения</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="56"/>
        <source>Distinct icons for .sbx and .sbp files on Windows, macOS, and Linux</source>
        <translation>Собствени икони за файловете .sbx и .sbp в Windows, macOS и Linux</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="58"/>
        <source>Linux desktop integration for .sbx and .sbp files</source>
        <translation>Интеграция на файловете .sbx и .sbp с работния плот на Linux</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="59"/>
        <source>Fixed empty files when extracting a folder</source>
        <translation>Поправени са празните файлове при извличане на папка</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="62"/>
        <source>Full-file preview with a confirmation for large files</source>
        <translation>Преглед на целия файл с потвърждение за големи файлове</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="63"/>
        <source>Video and audio are extracted to a temporary folder for preview, with progress</source>
        <translation>Видеото и звукът се извличат във временна папка за преглед, с показване на напредъка</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="65"/>
        <source>Speed and compression ratio in the progress dialog</source>
        <translation>Скорост и степен на компресия в прозореца за напредъка</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="66"/>
        <source>An unreadable container now lists the possible causes, offers the log and a password retry</source>
        <translation>Нечетим контейнер вече изброява възможните причини и предлага дневника и повторно въвеждане на паролата</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="68"/>
        <source>Read-only containers: modifying actions are disabled and the window title says so</source>
        <translation>Контейнери само за четене: променящите действия са изключени, а заглавието на прозореца го показва</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="70"/>
        <source>Invalid names and moving a folder into itself are rejected with a reason</source>
        <translation>Невалидните имена и преместването на папка в самата нея се отказват с посочена причина</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="72"/>
        <source>Search starts at three characters; results are capped with the true found count shown</source>
        <translation>Търсенето започва от три знака; резултатите са ограничени, а се показва действителният брой намерени</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="74"/>
        <source>A query that is too short is reported as such instead of zero results</source>
        <translation>Твърде кратка заявка се съобщава като такава вместо нула резултати</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="76"/>
        <source>Item dates now show the file modification time</source>
        <translation>Датите на елементите вече показват времето на промяна на файла</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="79"/>
        <source>macOS disk image and installer package for Apple Silicon</source>
        <translation>Дисков образ за macOS и инсталационен пакет за Apple Silicon</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="80"/>
        <source>The console tool no longer crashes at startup on Apple Silicon</source>
        <translation>Конзолният инструмент вече не се срива при стартиране на Apple Silicon</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="81"/>
        <source>Binaries are built for macOS 13 instead of the version of the build machine</source>
        <translation>Програмите се компилират за macOS 13 вместо за версията на компилиращата машина</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="83"/>
        <source>The macOS application ships with its own icon</source>
        <translation>Приложението за macOS идва със собствена икона</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="84"/>
        <source>The disk image shows the product artwork as its background</source>
        <translation>Дисковият образ показва графиката на продукта като фон</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="85"/>
        <source>Extraction now opens the chosen folder instead of its parent</source>
        <translation>Извличането вече отваря избраната папка вместо родителската ѝ</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="86"/>
        <source>On Linux the file manager finally opens after extraction</source>
        <translation>В Linux файловият мениджър най-сетне се отваря след извличане</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="87"/>
        <source>Links in the file list wear a round alias badge, as in macOS Finder</source>
        <translation>Връзките в списъка с файлове носят кръгла значка за псевдоним, както в macOS Finder</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="88"/>
        <source>The splash screen group header reads ORVIK again</source>
        <translation>Заглавието на групата на началния екран отново гласи ORVIK</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="91"/>
        <source>Built-in audio and video player straight from the container, without extracting to disk</source>
        <translation>Вграден аудио и видео плейър направо от контейнера, без извличане на диска</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="93"/>
        <source>Vinyl, particles, radial spectrum and oscilloscope — a selectable music visualizer</source>
        <translation>Винил, частици, радиален спектър и осцилоскоп — избираема визуализация на музиката</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="95"/>
        <source>Vault: a read-only container that forbids extraction while previewing from memory</source>
        <translation>Трезор: контейнер само за четене, който забранява извличането и позволява преглед от паметта</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="97"/>
        <source>Missing parts are listed by number instead of leaving a partial extraction</source>
        <translation>Липсващите части се изброяват по номер, вместо да остане частично извличане</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="99"/>
        <source>An interrupted extraction can be resumed or started over</source>
        <translation>Прекъснато извличане може да бъде продължено или започнато отначало</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="100"/>
        <source>The &quot;Delete parts after extraction&quot; option releases freed parts</source>
        <translation>Опцията „Изтриване на частите след извличане“ освобождава вече обработените части</translation>
    </message>
</context>
<context>
    <name>syntax::Definition</name>
    <message>
        <location filename="../../src/preview/syntax/Definition.cpp" line="20"/>
        <source>Sources</source>
        <translation>Изходен код</translation>
    </message>
    <message>
        <location filename="../../src/preview/syntax/Definition.cpp" line="21"/>
        <source>Scripts</source>
        <translation>Скриптове</translation>
    </message>
    <message>
        <location filename="../../src/preview/syntax/Definition.cpp" line="22"/>
        <source>Markup</source>
        <translation>Маркиране</translation>
    </message>
    <message>
        <location filename="../../src/preview/syntax/Definition.cpp" line="23"/>
        <source>Configuration</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <location filename="../../src/preview/syntax/Definition.cpp" line="24"/>
        <source>Other</source>
        <translation>Други</translation>
    </message>
</context>
<context>
    <name>PasswordEntry</name>
    <message>
        <location filename="../../src/dialogs/PasswordEntry.cpp"/>
        <source>White space cannot be part of a password.</source>
        <translation>Паролата не може да съдържа интервали.</translation>
    </message>
</context>
</TS>
