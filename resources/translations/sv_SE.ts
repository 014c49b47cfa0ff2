<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE" sourcelanguage="en_US">
<context>
    <name>Actions</name>
    <message>
        <location filename="../../src/window/Actions.cpp" line="131"/>
        <source>New stowbox</source>
        <translation>Ny stowbox</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="132"/>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="134"/>
        <source>Add files in stowbox</source>
        <translation>Lägg till filer i stowbox</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="135"/>
        <source>Add files</source>
        <translation>Filer</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="137"/>
        <source>Add directories in stowbox</source>
        <translation>Lägg till kataloger i stowbox</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="138"/>
        <source>Add folder</source>
        <translation>Mapp</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="139"/>
        <source>Remove selected items</source>
        <translation>Ta bort markerade objekt</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="140"/>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="142"/>
        <source>Move selected items</source>
        <translation>Flytta markerade objekt</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="143"/>
        <source>Move</source>
        <translation>Flytta</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="144"/>
        <source>Save stowbox</source>
        <translation>Spara stowbox</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="145"/>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="147"/>
        <source>Create stowbox...</source>
        <translation>Skapa stowbox...</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="148"/>
        <source>Create</source>
        <translation>Skapa</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="149"/>
        <source>Extract stowbox in...</source>
        <translation>Packa upp stowbox till...</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="150"/>
        <location filename="../../src/window/Actions.cpp" line="153"/>
        <source>Extract</source>
        <translation>Packa upp</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="152"/>
        <source>Extract selected items in...</source>
        <translation>Packa upp markerade objekt till...</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="154"/>
        <source>Search in stowbox</source>
        <translation>Sök i stowbox</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="155"/>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="157"/>
        <source>About program %1</source>
        <translation>Om programmet %1</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="158"/>
        <location filename="../../src/window/Actions.cpp" line="161"/>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="160"/>
        <source>Info about stowbox</source>
        <translation>Information om stowbox</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="163"/>
        <source>Run diagnostics...</source>
        <translation>Kör diagnostik...</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="164"/>
        <source>Rebuild indexes...</source>
        <translation>Bygg om index...</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="165"/>
        <source>Properties</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="166"/>
        <source>Show log</source>
        <translation>Visa logg</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="168"/>
        <source>Support us</source>
        <translation>Stöd oss</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="169"/>
        <source>Support</source>
        <translation>Stöd</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="170"/>
        <source>Settings...</source>
        <translation>Inställningar...</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="171"/>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="173"/>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="175"/>
        <source>Light</source>
        <translation>Ljust</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="176"/>
        <source>Dark</source>
        <translation>Mörkt</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="177"/>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="220"/>
        <source>The stowbox is a vault: extracting to disk is forbidden</source>
        <translation>Stowboxen är ett valv: uppackning till disk är förbjuden</translation>
    </message>
</context>
<context>
    <name>AuthorEditDialod</name>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="54"/>
        <source>Author information</source>
        <translation>Författarinformation</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="59"/>
        <source>Stowbox author details</source>
        <translation>Författaruppgifter för stowboxen</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="66"/>
        <source>Enter your name</source>
        <translation>Ange ditt namn</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="67"/>
        <source>Enter copyright</source>
        <translation>Ange upphovsrätt</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="76"/>
        <source>You can use plain text</source>
        <translation>Du kan använda vanlig text</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="76"/>
        <source>or</source>
        <translation>eller</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="76"/>
        <source>HTML markup</source>
        <translation>HTML-kod</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="79"/>
        <source>Author</source>
        <translation>Författare</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="80"/>
        <source>Copyright</source>
        <translation>Upphovsrätt</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="81"/>
        <source>Contacts</source>
        <translation>Kontakter</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="82"/>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
</context>
<context>
    <name>ContainerFile</name>
    <message>
        <location filename="../../src/preview/ContainerFile.cpp" line="20"/>
        <source>The container file is read-only.</source>
        <translation>Behållarfilen är skrivskyddad.</translation>
    </message>
    <message>
        <location filename="../../src/preview/ContainerFile.cpp" line="33"/>
        <source>File could not be read.</source>
        <translation>Filen kunde inte läsas.</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <location filename="../../src/browser/ControlPanel.cpp" line="203"/>
        <source>The query is too short to search.</source>
        <translation>Sökfrågan är för kort för att söka.</translation>
    </message>
    <message>
        <location filename="../../src/browser/ControlPanel.cpp" line="205"/>
        <source>&lt;b&gt;1&lt;/b&gt; item found</source>
        <translation>&lt;b&gt;1&lt;/b&gt; objekt hittades</translation>
    </message>
    <message>
        <location filename="../../src/browser/ControlPanel.cpp" line="207"/>
        <source>&lt;b&gt;%1&lt;/b&gt; items found, first &lt;b&gt;%2&lt;/b&gt; shown</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; objekt hittades, de första &lt;b&gt;%2&lt;/b&gt; visas</translation>
    </message>
    <message>
        <location filename="../../src/browser/ControlPanel.cpp" line="209"/>
        <source>&lt;b&gt;%1&lt;/b&gt; items found</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; objekt hittades</translation>
    </message>
    <message>
        <location filename="../../src/browser/ControlPanel.cpp" line="215"/>
        <source>Search for &lt;b&gt;&quot;%1&quot;&lt;/b&gt; in</source>
        <translation>Sök efter &lt;b&gt;”%1”&lt;/b&gt; i</translation>
    </message>
    <message>
        <location filename="../../src/browser/ControlPanel.cpp" line="218"/>
        <source>Search for &lt;b&gt;&quot;%1&quot;&lt;/b&gt; in this stowbox.</source>
        <translation>Sök efter &lt;b&gt;”%1”&lt;/b&gt; i denna stowbox.</translation>
    </message>
    <message>
        <location filename="../../src/browser/ControlPanel.cpp" line="244"/>
        <source>Search all</source>
        <translation>Sök i allt</translation>
    </message>
</context>
<context>
    <name>CreateStowboxDialog</name>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="77"/>
        <source>Container options</source>
        <translation>Behållaralternativ</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="89"/>
        <source>Name stowbox:</source>
        <translation>Namn på stowbox:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="94"/>
        <source>Path...</source>
        <translation>Sökväg...</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="107"/>
        <source>Divide into parts</source>
        <translation>Dela upp i delar</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="129"/>
        <source>Set password</source>
        <translation>Ange lösenord</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="130"/>
        <source>Author details</source>
        <translation>Författaruppgifter</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="142"/>
        <source>Vault</source>
        <translation>Valv</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="143"/>
        <source>Read only</source>
        <translation>Skrivskyddad</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="147"/>
        <source>A vault is read-only plus no extraction: extract, extract-to and unpack-all are rejected, preview reads records into memory only, and modifying is forbidden as well. Checking a vault also sets and locks read-only. The flags cannot be removed later.</source>
        <translation>Ett valv är skrivskyddat och tillåter dessutom ingen uppackning: packa upp, packa upp till och packa upp allt avvisas, förhandsvisningen läser poster endast till minnet och ändringar är också förbjudna. Att markera valv ställer också in och låser skrivskydd. Flaggorna kan inte tas bort senare.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="152"/>
        <source>The stowbox cannot be modified after creation: adding, removing, renaming, moving and saving are rejected. Extracting, viewing and searching still work. The flag cannot be removed later.</source>
        <translation>Stowboxen kan inte ändras efter att den skapats: att lägga till, ta bort, byta namn, flytta och spara avvisas. Uppackning, visning och sökning fungerar fortfarande. Flaggan kan inte tas bort senare.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="230"/>
        <source>No stowbox path</source>
        <translation>Ingen sökväg för stowboxen</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="230"/>
        <source>Enter or choose the path of the new stowbox.</source>
        <translation>Ange eller välj sökvägen för den nya stowboxen.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="240"/>
        <source>The path names a folder</source>
        <translation>Sökvägen pekar på en mapp</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="241"/>
        <source>A folder exists at
%1
Choose another name for the stowbox.</source>
        <translation>Det finns en mapp på
%1
Välj ett annat namn för stowboxen.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="247"/>
        <source>The file already exists</source>
        <translation>Filen finns redan</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="248"/>
        <source>%1
already exists. Replace it with the new stowbox?</source>
        <translation>%1
finns redan. Ersätta den med den nya stowboxen?</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="265"/>
        <source>The part size is too small</source>
        <translation>Delstorleken är för liten</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="266"/>
        <source>A part must hold at least 1 Mb. Choose a larger size or turn off dividing into parts.</source>
        <translation>En del måste rymma minst 1 MB. Välj en större storlek eller stäng av uppdelningen i delar.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="274"/>
        <source>Create the stowbox as a vault?</source>
        <translation>Skapa stowboxen som ett valv?</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="277"/>
        <source>A vault forbids extracting its contents to disk and implies read-only. The flags are written to the container header and cannot be removed later — only repacking without them produces a modifiable copy.</source>
        <translation>Ett valv förbjuder uppackning av innehållet till disk och innebär skrivskydd. Flaggorna skrivs i behållarens huvud och kan inte tas bort senare — endast en ompackning utan dem ger en ändringsbar kopia.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="327"/>
        <source>Save Stowbox</source>
        <translation>Spara stowbox</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="328"/>
        <source>Stowboxes (*.%1)</source>
        <translation>Stowboxar (*.%1)</translation>
    </message>
</context>
<context>
    <name>DiagnosticDialog</name>
    <message>
        <location filename="../../src/dialogs/DiagnosticDialog.cpp" line="16"/>
        <source>Diagnostic</source>
        <translation>Diagnostik</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/DiagnosticDialog.cpp" line="24"/>
        <source>The stowbox %1 is checked for integrity and errors...</source>
        <translation>Stowboxen %1 kontrolleras med avseende på integritet och fel...</translation>
    </message>
</context>
<context>
    <name>DonateCoinDialog</name>
    <message>
        <location filename="../../src/dialogs/DonateCoinDialog.cpp" line="87"/>
        <source>Copy address</source>
        <translation>Kopiera adress</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/DonateCoinDialog.cpp" line="102"/>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/DonateCoinDialog.cpp" line="120"/>
        <source>Generate QR Code</source>
        <translation>Generera QR-kod</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/DonateCoinDialog.cpp" line="145"/>
        <source>Failed to generate QR code.</source>
        <translation>QR-koden kunde inte genereras.</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="87"/>
        <source>Create new directory</source>
        <translation>Skapa ny katalog</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="87"/>
        <source>Enter name:</source>
        <translation>Ange namn:</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="88"/>
        <source>New directory</source>
        <translation>Ny katalog</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="93"/>
        <source>The directory &quot;%1&quot; cannot be created.</source>
        <translation>Katalogen ”%1” kan inte skapas.</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="103"/>
        <source>Create directory error!</source>
        <translation>Fel när katalogen skulle skapas!</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="128"/>
        <source>Create in</source>
        <translation>Skapa i</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="129"/>
        <source>Symlink for %1</source>
        <translation>Symbolisk länk till %1</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="141"/>
        <source>Create new symlink</source>
        <translation>Skapa ny symbolisk länk</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="142"/>
        <source>Enter symlink name:</source>
        <translation>Ange namn på den symboliska länken:</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="153"/>
        <source>The symlink &quot;%1&quot; cannot be created.</source>
        <translation>Den symboliska länken ”%1” kan inte skapas.</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="160"/>
        <source>Create symlink error!</source>
        <translation>Fel när den symboliska länken skulle skapas!</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="164"/>
        <source>Can&apos;t create symlink &quot;%1&quot;</source>
        <translation>Kan inte skapa den symboliska länken ”%1”</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="187"/>
        <source>Move to</source>
        <translation>Flytta till</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="188"/>
        <source>Move</source>
        <translation>Flytta</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="227"/>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="243"/>
        <source>Failed to move files...</source>
        <translation>Filerna kunde inte flyttas...</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="228"/>
        <source>A directory cannot be moved into itself or into its own subdirectory:</source>
        <translation>En katalog kan inte flyttas in i sig själv eller i en egen underkatalog:</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="258"/>
        <source>Failed to move the following files</source>
        <translation>Följande filer kunde inte flyttas</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerMenu.cpp" line="30"/>
        <source>Follow the link</source>
        <translation>Följ länken</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerMenu.cpp" line="45"/>
        <source>Select all</source>
        <translation>Markera allt</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerMenu.cpp" line="51"/>
        <source>Create a symbolic link</source>
        <translation>Skapa en symbolisk länk</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerMenu.cpp" line="56"/>
        <source>Create directory</source>
        <translation>Skapa katalog</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerSearch.cpp" line="57"/>
        <source>Location: %1</source>
        <translation>Plats: %1</translation>
    </message>
</context>
<context>
    <name>FileManagerDialog</name>
    <message>
        <location filename="../../src/browser/FileManagerDialog.cpp" line="50"/>
        <source>In root</source>
        <translation>I roten</translation>
    </message>
</context>
<context>
    <name>FilesModel</name>
    <message>
        <location filename="../../src/browser/FilesModel.cpp" line="89"/>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <location filename="../../src/browser/FilesModel.cpp" line="89"/>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <location filename="../../src/browser/FilesModel.cpp" line="89"/>
        <source>Modified</source>
        <translation>Ändrad</translation>
    </message>
    <message>
        <location filename="../../src/browser/FilesModel.cpp" line="275"/>
        <location filename="../../src/browser/FilesModel.cpp" line="287"/>
        <source>Rename...</source>
        <translation>Byt namn...</translation>
    </message>
    <message>
        <location filename="../../src/browser/FilesModel.cpp" line="277"/>
        <source>The name &quot;%1&quot; cannot be used.</source>
        <translation>Namnet ”%1” kan inte användas.</translation>
    </message>
    <message>
        <location filename="../../src/browser/FilesModel.cpp" line="288"/>
        <source>The name &quot;%1&quot; could not be used.</source>
        <translation>Namnet ”%1” kunde inte användas.</translation>
    </message>
    <message>
        <location filename="../../src/browser/FilesModel.cpp" line="291"/>
        <source>It may already be taken in this directory.</source>
        <translation>Det kan redan vara upptaget i den här katalogen.</translation>
    </message>
</context>
<context>
    <name>ImageView</name>
    <message>
        <location filename="../../src/preview/ImageDecode.cpp" line="26"/>
        <source>Image is too large to preview (%1 × %2).</source>
        <translation>Bilden är för stor för förhandsvisning (%1 × %2).</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageDecode.cpp" line="149"/>
        <source>There is not enough memory to show this image of %1 × %2: decoding it takes %3.</source>
        <translation>Det finns inte tillräckligt med minne för att visa denna bild på %1 × %2: att avkoda den kräver %3.</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageDecode.cpp" line="33"/>
        <location filename="../../src/preview/ImageView.cpp" line="172"/>
        <location filename="../../src/preview/ImageView.cpp" line="179"/>
        <source>File is not available.</source>
        <translation>Filen är inte tillgänglig.</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageDecode.cpp" line="34"/>
        <location filename="../../src/preview/ImageView.cpp" line="179"/>
        <source>File could not be read.</source>
        <translation>Filen kunde inte läsas.</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageDecode.cpp" line="35"/>
        <source>Unable to decode image.</source>
        <translation>Bilden kan inte avkodas.</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="78"/>
        <source>Previous file</source>
        <translation>Föregående fil</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="79"/>
        <source>Next file</source>
        <translation>Nästa fil</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="80"/>
        <source>Fit to window</source>
        <translation>Anpassa till fönstret</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="84"/>
        <source>Actual size</source>
        <translation>Verklig storlek</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="87"/>
        <source>Zoom out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="91"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="93"/>
        <source>Zoom in</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="181"/>
        <source>File is empty.</source>
        <translation>Filen är tom.</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="199"/>
        <source>Image viewer</source>
        <translation>Bildvisare</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="235"/>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="239"/>
        <source>The stowbox is a vault: its contents cannot be copied to the clipboard.</source>
        <translation>Stowboxen är ett valv: innehållet kan inte kopieras till urklipp.</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp"/>
        <source>This image is damaged: only part of it could be shown.</source>
        <translation>Bilden är skadad: bara en del av den kunde visas.</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <location filename="../../src/dialogs/InfoDialog.cpp" line="96"/>
        <source>About program %1</source>
        <translation>Om programmet %1</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoDialog.cpp" line="109"/>
        <source>Application version:</source>
        <translation>Programversion:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoDialog.cpp" line="110"/>
        <source>libVeltra version:</source>
        <translation>libVeltra-version:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoDialog.cpp" line="111"/>
        <source>Release date:</source>
        <translation>Utgivningsdatum:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoDialog.cpp" line="124"/>
        <source>Copyright © 2026 stowbox.org. All rights reserved.</source>
        <translation>Copyright © 2026 stowbox.org. Med ensamrätt.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoDialog.cpp" line="136"/>
        <source>Universal cross-platform stowbox with the ability to encrypt and compressed data</source>
        <translation>Universell plattformsoberoende stowbox som kan kryptera och komprimera data</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoDialog.cpp" line="141"/>
        <source>What&apos;s new in %1:</source>
        <translation>Nyheter i %1:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoDialog.cpp" line="154"/>
        <source>License agreement</source>
        <translation>Licensavtal</translation>
    </message>
</context>
<context>
    <name>InfoFileDialog</name>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="76"/>
        <source>%1 - properties</source>
        <translation>%1 - egenskaper</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="102"/>
        <source>Not define</source>
        <translation>Inte angivet</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="104"/>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="106"/>
        <source>Catalog</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="108"/>
        <source>Link</source>
        <translation>Länk</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="109"/>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="121"/>
        <source>Contains:</source>
        <translation>Innehåller:</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="121"/>
        <source>Catalogs: %1; Files: %2; Links: %3</source>
        <translation>Kataloger: %1; Filer: %2; Länkar: %3</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="125"/>
        <source>Size:</source>
        <translation>Storlek:</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="126"/>
        <source>%1 (%2B)</source>
        <translation>%1 (%2 B)</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="129"/>
        <source>Path:</source>
        <translation>Sökväg:</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="132"/>
        <source>Link to:</source>
        <translation>Länk till:</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="134"/>
        <source>Undefined</source>
        <translation>Odefinierad</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="136"/>
        <source>Modified:</source>
        <translation>Ändrad:</translation>
    </message>
</context>
<context>
    <name>InfoStowboxDialog</name>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="49"/>
        <source>About stowbox</source>
        <translation>Om stowboxen</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="64"/>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="66"/>
        <source>System:</source>
        <translation>System:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="68"/>
        <source>Create:</source>
        <translation>Skapad:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="70"/>
        <source>Update:</source>
        <translation>Uppdaterad:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="72"/>
        <source>File dates:</source>
        <translation>Fildatum:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="72"/>
        <source>modification time</source>
        <translation>ändringstid</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="72"/>
        <source>packing time</source>
        <translation>packningstid</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="74"/>
        <source>Encryption:</source>
        <translation>Kryptering:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="74"/>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="76"/>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="76"/>
        <source>Read-only:</source>
        <translation>Skrivskyddad:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="78"/>
        <source>Vault:</source>
        <translation>Valv:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="78"/>
        <source>extracting to disk is forbidden</source>
        <translation>uppackning till disk är förbjuden</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="80"/>
        <source>Author:</source>
        <translation>Författare:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="82"/>
        <source>Contacts:</source>
        <translation>Kontakter:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="84"/>
        <source>Copyright:</source>
        <translation>Upphovsrätt:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="89"/>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
</context>
<context>
    <name>LicenseDialog</name>
    <message>
        <location filename="../../src/dialogs/LicenseDialog.cpp" line="101"/>
        <location filename="../../src/dialogs/LicenseDialog.cpp" line="125"/>
        <source>License agreement</source>
        <translation>Licensavtal</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/LicenseDialog.cpp" line="116"/>
        <source>License text is unavailable.</source>
        <translation>Licenstexten är inte tillgänglig.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/LicenseDialog.cpp" line="127"/>
        <source>Language:</source>
        <translation>Språk:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/LicenseDialog.cpp" line="129"/>
        <source>Accept the agreement</source>
        <translation>Godkänn avtalet</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/LicenseDialog.cpp" line="131"/>
        <source>Discard</source>
        <translation>Avböj</translation>
    </message>
</context>
<context>
    <name>LogModel</name>
    <message>
        <location filename="../../src/window/LogModel.cpp" line="104"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location filename="../../src/window/LogModel.cpp" line="105"/>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <location filename="../../src/window/LogModel.cpp" line="106"/>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
</context>
<context>
    <name>LogViewerDialog</name>
    <message>
        <location filename="../../src/window/LogViewerDialog.cpp" line="40"/>
        <source>Viewing logs</source>
        <translation>Visa loggar</translation>
    </message>
    <message>
        <location filename="../../src/window/LogViewerDialog.cpp" line="67"/>
        <source>Save to file</source>
        <translation>Spara till fil</translation>
    </message>
    <message>
        <location filename="../../src/window/LogViewerDialog.cpp" line="136"/>
        <location filename="../../src/window/LogViewerDialog.cpp" line="145"/>
        <source>Save logs</source>
        <translation>Spara loggar</translation>
    </message>
    <message>
        <location filename="../../src/window/LogViewerDialog.cpp" line="137"/>
        <source>Logs (*.%1)</source>
        <translation>Loggar (*.%1)</translation>
    </message>
    <message>
        <location filename="../../src/window/LogViewerDialog.cpp" line="145"/>
        <source>The log could not be saved.</source>
        <translation>Loggen kunde inte sparas.</translation>
    </message>
    <message>
        <location filename="../../src/window/LogViewerDialog.cpp" line="148"/>
        <source>Nothing was written to:
%1</source>
        <translation>Ingenting skrevs till:
%1</translation>
    </message>
</context>
<context>
    <name>MainInfoWidget</name>
    <message>
        <location filename="../../src/browser/MainInfoWidget.cpp" line="64"/>
        <source>Drag files or stowbox here,</source>
        <translation>Dra filer eller en stowbox hit,</translation>
    </message>
    <message>
        <location filename="../../src/browser/MainInfoWidget.cpp" line="65"/>
        <source>or select the desired actions from the control panel</source>
        <translation>eller välj önskad åtgärd i kontrollpanelen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp"/>
        <source>The files were extracted.</source>
        <translation>Filerna packades upp.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindow.cpp" line="115"/>
        <source>%1 [read-only]</source>
        <translation>%1 [skrivskyddad]</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindow.cpp" line="117"/>
        <source>%1 [vault]</source>
        <translation>%1 [valv]</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowDragOut.cpp" line="42"/>
        <location filename="../../src/window/MainWindowDragOut.cpp" line="50"/>
        <location filename="../../src/window/MainWindowExtract.cpp" line="167"/>
        <source>Extract files...</source>
        <translation>Packa upp filer...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="45"/>
        <source>Are you sure you want to reset all changes and create a new stowbox?</source>
        <translation>Vill du verkligen återställa alla ändringar och skapa en ny stowbox?</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="49"/>
        <source>Are you sure you want to close the stowbox and create a new stowbox?</source>
        <translation>Vill du verkligen stänga stowboxen och skapa en ny?</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="54"/>
        <source>Crete new stowbox?</source>
        <translation>Skapa ny stowbox?</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="60"/>
        <source>Open files</source>
        <translation>Öppna filer</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="73"/>
        <source>Open directory</source>
        <translation>Öppna katalog</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="88"/>
        <source>The stowbox into which you want to add files is divided into parts. Files will be added directly to the container and written to disk.</source>
        <translation>Stowboxen som du vill lägga till filer i är uppdelad i delar. Filerna läggs till direkt i behållaren och skrivs till disk.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="90"/>
        <location filename="../../src/window/MainWindowFileList.cpp" line="216"/>
        <source>The operation will take some time. Continue?</source>
        <translation>Åtgärden tar en stund. Fortsätta?</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="91"/>
        <source>Adding files</source>
        <translation>Lägger till filer</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="97"/>
        <source>Scanning files in a directory...</source>
        <translation>Söker igenom filer i katalogen...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="97"/>
        <source>File preparation</source>
        <translation>Förbereder filer</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="109"/>
        <location filename="../../src/window/MainWindowFileList.cpp" line="120"/>
        <source>Failed to add...</source>
        <translation>Det gick inte att lägga till...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="110"/>
        <source>Failed to add the following paths</source>
        <translation>Följande sökvägar kunde inte läggas till</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="122"/>
        <source>Failed to add the following items</source>
        <translation>Följande objekt kunde inte läggas till</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="146"/>
        <source>New files will be append to %1.%2.&lt;br&gt;Continue?</source>
        <translation>Nya filer läggs till i %1.%2.&lt;br&gt;Fortsätta?</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="148"/>
        <source>Some files will be removed from %1.%2.&lt;br&gt;Continue?</source>
        <translation>Vissa filer tas bort från %1.%2.&lt;br&gt;Fortsätta?</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="150"/>
        <source>The changes made will be written to %1.%2.&lt;br&gt;Continue?</source>
        <translation>De gjorda ändringarna skrivs till %1.%2.&lt;br&gt;Fortsätta?</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="154"/>
        <location filename="../../src/window/MainWindowFileList.cpp" line="175"/>
        <source>Save stowbox...</source>
        <translation>Sparar stowbox...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="187"/>
        <source>Save stowbox error!</source>
        <translation>Fel när stowboxen skulle sparas!</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="188"/>
        <source>Can&apos;t save stowbox. Path: 
%1</source>
        <translation>Kan inte spara stowboxen. Sökväg: 
%1</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="214"/>
        <source>The stowbox from which you want to delete files is divided into parts. Files will be deleted directly from the container and written to disk.</source>
        <translation>Stowboxen som du vill ta bort filer från är uppdelad i delar. Filerna tas bort direkt från behållaren och ändringarna skrivs till disk.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="217"/>
        <source>Deleting files</source>
        <translation>Tar bort filer</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="230"/>
        <source>Delete...</source>
        <translation>Ta bort...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="232"/>
        <source>The following items will be removed:</source>
        <translation>Följande objekt tas bort:</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="242"/>
        <source>Delete files...</source>
        <translation>Ta bort filer...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="253"/>
        <source>Failed to delete...</source>
        <translation>Det gick inte att ta bort...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="254"/>
        <source>Failed to remove the following items</source>
        <translation>Följande objekt kunde inte tas bort</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="38"/>
        <source>Failed to unpack files...</source>
        <translation>Filerna kunde inte packas upp...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="39"/>
        <source>Failed to unpack the following files</source>
        <translation>Följande filer kunde inte packas upp</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="37"/>
        <source>The extraction was cancelled. These items were not extracted</source>
        <translation>Uppackningen avbröts. Dessa objekt packades inte upp</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="67"/>
        <source>Diagnostic...</source>
        <translation>Diagnostik...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="74"/>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="78"/>
        <source>Diagnostic</source>
        <translation>Diagnostik</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="74"/>
        <source>Diagnostic process completed successfully!</source>
        <translation>Diagnostiken slutfördes utan fel!</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="79"/>
        <source>Errors were detected during the diagnostic process.</source>
        <translation>Fel upptäcktes under diagnostiken.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="85"/>
        <source>Rebuild indexes</source>
        <translation>Bygg om index</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="86"/>
        <source>During the process of rebuilding indexes, the Stowbox will be rewritten on disk</source>
        <translation>När indexen byggs om skrivs stowboxen om på disken</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="87"/>
        <source>The process may take a long time. Continue?</source>
        <translation>Processen kan ta lång tid. Fortsätta?</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="91"/>
        <source>Rebuild indexes...</source>
        <translation>Bygg om index...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="98"/>
        <source>Rebuild indexes process completed successfully!</source>
        <translation>Indexen byggdes om utan fel!</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="102"/>
        <source>Errors were detected during the rebuilding indexes.</source>
        <translation>Fel upptäcktes när indexen byggdes om.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="25"/>
        <source>Are you sure you want to reset all changes and open %1?</source>
        <translation>Vill du verkligen återställa alla ändringar och öppna %1?</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="27"/>
        <source>Are you sure you want to close the stowbox and open %1?</source>
        <translation>Vill du verkligen stänga stowboxen och öppna %1?</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="29"/>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="38"/>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="38"/>
        <source>Enter password:</source>
        <translation>Ange lösenord:</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="45"/>
        <source>Loading stowbox...</source>
        <translation>Läser in stowbox...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="71"/>
        <source>This stowbox was created by an older application version</source>
        <translation>Denna stowbox skapades av en äldre programversion</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="72"/>
        <source>The container format of previous versions is not supported: create a new archive with this version. The exact reason is in the log.</source>
        <translation>Behållarformatet från tidigare versioner stöds inte: skapa ett nytt arkiv med denna version. Den exakta orsaken finns i loggen.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="75"/>
        <source>Read stowbox error</source>
        <translation>Fel vid läsning av stowbox</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="76"/>
        <source>Can&apos;t read stowbox: 
%1</source>
        <translation>Kan inte läsa stowboxen: 
%1</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="77"/>
        <source>Possible reasons: a wrong password, a damaged container, or a container written by a newer library version — the latter happens when the shell is rolled back to an older build, and updating the application opens it again. The exact reason is in the log.</source>
        <translation>Möjliga orsaker: fel lösenord, en skadad behållare eller en behållare skriven av en nyare biblioteksversion — det senare händer när programmet har återställts till en äldre version, och efter en uppdatering av programmet kan den öppnas igen. Den exakta orsaken finns i loggen.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="94"/>
        <source>Enter password again</source>
        <translation>Ange lösenordet igen</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowCreate.cpp" line="71"/>
        <source>Create stowbox...</source>
        <translation>Skapa stowbox...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowCreate.cpp" line="88"/>
        <source>Create stowbox error!</source>
        <translation>Fel när stowboxen skulle skapas!</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowCreate.cpp" line="89"/>
        <source>Can&apos;t create stowbox. Path: 
%1</source>
        <translation>Kan inte skapa stowboxen. Sökväg: 
%1</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowCreate.cpp" line="97"/>
        <source>A file named
%1
appeared while the stowbox was being written and was left as it is. The stowbox was not created and nothing was replaced. To create it, add its files again and choose another name.</source>
        <translation>En fil med namnet
%1
dök upp medan stowboxen skrevs och lämnades som den var. Stowboxen skapades inte och inget ersattes. Lägg till filerna igen och välj ett annat namn för att skapa den.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="39"/>
        <source>Archive parts are missing</source>
        <translation>Delar av arkivet saknas</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp"/>
        <source>Archive parts belong to another container</source>
        <translation>Delar av arkivet tillhör en annan behållare</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp"/>
        <source>Extraction was not started: the files of parts %1 next to the container belong to another container. Put this container&apos;s own parts in their place and repeat the extraction.</source>
        <translation>Uppackningen startades inte: filerna för delarna %1 bredvid behållaren tillhör en annan behållare. Lägg den här behållarens egna delar på deras plats och upprepa uppackningen.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp"/>
        <source>Extraction was not started: parts %1 are missing, and the files of parts %2 next to the container belong to another container. Put this container&apos;s own parts next to it and repeat the extraction.</source>
        <translation>Uppackningen startades inte: delarna %1 saknas, och filerna för delarna %2 bredvid behållaren tillhör en annan behållare. Lägg den här behållarens egna delar bredvid den och upprepa uppackningen.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="40"/>
        <source>Extraction was not started: parts %1 are missing. Put them next to the container and repeat the extraction.</source>
        <translation>Uppackningen startades inte: delarna %1 saknas. Lägg dem bredvid behållaren och upprepa uppackningen.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="49"/>
        <source>Extraction options</source>
        <translation>Alternativ för uppackning</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="51"/>
        <source>Delete parts after extraction</source>
        <translation>Ta bort delar efter uppackning</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="54"/>
        <source>A part is deleted when all its data has been extracted; the archive tree and sizes do not change. Repeating the extraction of the same files will require the original parts: the operation cannot be undone.</source>
        <translation>En del tas bort när alla dess data har packats upp; arkivets träd och storlekar ändras inte. För att packa upp samma filer igen krävs de ursprungliga delarna: åtgärden kan inte ångras.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="73"/>
        <source>Extract stowbox to...</source>
        <translation>Packa upp stowbox till...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="90"/>
        <source>Continue the interrupted extraction?</source>
        <translation>Fortsätta den avbrutna uppackningen?</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="91"/>
        <source>Extraction was interrupted previously: %1% (%2 of %3 records, %4 of %5).</source>
        <translation>Uppackningen avbröts tidigare: %1% (%2 av %3 poster, %4 av %5).</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="96"/>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="97"/>
        <source>Start over</source>
        <translation>Börja om</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="116"/>
        <source>Extract stowbox...</source>
        <translation>Packa upp stowbox...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="128"/>
        <source>Unpack stowbox error!</source>
        <translation>Fel när stowboxen skulle packas upp!</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="129"/>
        <source>Can&apos;t unpack stowbox. Path: 
%1</source>
        <translation>Kan inte packa upp stowboxen. Sökväg: 
%1</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="136"/>
        <source>Extract file(s) to...</source>
        <translation>Packa upp fil(er) till...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindow.cpp"/>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindow.cpp"/>
        <source>Are you sure you want to reset all changes and exit?</source>
        <translation>Vill du verkligen återställa alla ändringar och avsluta?</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindow.cpp"/>
        <source>Are you sure you want to discard the unsaved changes and exit?</source>
        <translation>Vill du verkligen ignorera de osparade ändringarna och avsluta?</translation>
    </message>
</context>
<context>
    <name>MediaView</name>
    <message>
        <location filename="../../src/preview/MediaAudioPage.cpp" line="87"/>
        <source>Vinyl</source>
        <translation>Vinyl</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaAudioPage.cpp" line="88"/>
        <source>Particles</source>
        <translation>Partiklar</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaAudioPage.cpp" line="89"/>
        <source>Radial spectrum</source>
        <translation>Radiellt spektrum</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaAudioPage.cpp" line="90"/>
        <source>Oscilloscope</source>
        <translation>Oscilloskop</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaAudioPage.cpp" line="91"/>
        <source>No animation</source>
        <translation>Ingen animering</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaView.cpp" line="161"/>
        <source>Previous file</source>
        <translation>Föregående fil</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaView.cpp" line="162"/>
        <source>Play/Pause</source>
        <translation>Spela upp/Pausa</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaView.cpp" line="163"/>
        <source>Next file</source>
        <translation>Nästa fil</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaView.cpp" line="182"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaView.cpp" line="192"/>
        <source>Mute</source>
        <translation>Ljud av</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaView.cpp" line="199"/>
        <source>Volume</source>
        <translation>Volym</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaView.cpp" line="201"/>
        <source>Fullscreen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaViewPlayback.cpp" line="46"/>
        <location filename="../../src/preview/MediaViewPlayback.cpp" line="106"/>
        <source>File is not available.</source>
        <translation>Filen är inte tillgänglig.</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaViewPlayback.cpp" line="57"/>
        <source>File could not be read.</source>
        <translation>Filen kunde inte läsas.</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaViewPlayback.cpp"/>
        <source>File is empty.</source>
        <translation>Filen är tom.</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaViewPlayback.cpp" line="122"/>
        <source>Media player</source>
        <translation>Mediaspelare</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaViewPlayback.cpp" line="192"/>
        <source>Unable to play media.</source>
        <translation>Mediet kan inte spelas upp.</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaViewPlayback.cpp"/>
        <source>This video cannot be shown: this computer has no decoder for its %1 pictures. Only its sound is played.</source>
        <translation>Den här videon kan inte visas: den här datorn har ingen avkodare för dess %1-bilder. Bara ljudet spelas upp.</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaViewPlayback.cpp"/>
        <source>The file ends at %1 of %2: the rest of its data is missing.</source>
        <translation>Filen slutar vid %1 av %2: resten av dess data saknas.</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaViewPlayback.cpp"/>
        <source>The file ends early: the rest of its data is missing.</source>
        <translation>Filen slutar i förtid: resten av dess data saknas.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <location filename="../../src/window/MenuBar.cpp" line="65"/>
        <source>File</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <location filename="../../src/window/MenuBar.cpp" line="66"/>
        <source>Commands</source>
        <translation>Kommandon</translation>
    </message>
    <message>
        <location filename="../../src/window/MenuBar.cpp" line="67"/>
        <source>Parameters</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <location filename="../../src/window/MenuBar.cpp" line="68"/>
        <source>Reference</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <location filename="../../src/window/MenuBar.cpp" line="69"/>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <location filename="../../src/window/MenuBar.cpp" line="70"/>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
</context>
<context>
    <name>OpenWithDialog</name>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="71"/>
        <source>Open with</source>
        <translation>Öppna med</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="90"/>
        <source>Unknown file</source>
        <translation>Okänd fil</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="93"/>
        <source>This file type is not recognized. Choose how to open it.</source>
        <translation>Den här filtypen känns inte igen. Välj hur den ska öppnas.</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="109"/>
        <source>Text viewer</source>
        <translation>Textvisare</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="109"/>
        <source>Open as plain text</source>
        <translation>Öppna som vanlig text</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="110"/>
        <source>Image viewer</source>
        <translation>Bildvisare</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="110"/>
        <source>Open as an image</source>
        <translation>Öppna som bild</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="111"/>
        <source>Media player</source>
        <translation>Mediaspelare</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="111"/>
        <source>Open as audio/video</source>
        <translation>Öppna som ljud/video</translation>
    </message>
</context>
<context>
    <name>ProgressBarDialog</name>
    <message>
        <location filename="../../src/window/ProgressBarBuffers.cpp" line="43"/>
        <source>read</source>
        <translation>läsning</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarBuffers.cpp" line="43"/>
        <source>write</source>
        <translation>skrivning</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarBuffers.cpp" line="45"/>
        <source>Buffer: %1 %2</source>
        <translation>Buffert: %1 %2</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarBuffers.cpp" line="47"/>
        <source>Max: %1</source>
        <translation>Max: %1</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="175"/>
        <source>Processed: %1</source>
        <translation>Bearbetat: %1</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="179"/>
        <source>Speed: %1/s</source>
        <translation>Hastighet: %1/s</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="183"/>
        <source>Ratio: %1%</source>
        <translation>Förhållande: %1%</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="195"/>
        <source>Attention !!!</source>
        <translation>Obs!!!</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="196"/>
        <source>Do you really want to cancel? &lt;br&gt;All operations will be interrupted!</source>
        <translation>Vill du verkligen avbryta? &lt;br&gt;Alla åtgärder kommer att avbrytas!</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="214"/>
        <source>Interrupted...</source>
        <translation>Avbrutet...</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="70"/>
        <source>seconds</source>
        <translation>sekunder</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="70"/>
        <source>minutes</source>
        <translation>minuter</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="71"/>
        <source>days</source>
        <translation>dagar</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="71"/>
        <source>hours</source>
        <translation>timmar</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="72"/>
        <source>months</source>
        <translation>månader</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="72"/>
        <source>years</source>
        <translation>år</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="73"/>
        <source>second</source>
        <translation>sekund</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="73"/>
        <source>minute</source>
        <translation>minut</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="74"/>
        <source>hour</source>
        <translation>timme</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="74"/>
        <source>day</source>
        <translation>dag</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="75"/>
        <source>month</source>
        <translation>månad</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="75"/>
        <source>year</source>
        <translation>år</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>%1 is already in the stowbox, so it was not added again. Rename the file, or delete the stored one first.</source>
        <translation>%1 finns redan i stowboxen, så den lades inte till igen. Byt namn på filen eller ta först bort den lagrade.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>Another program moved the destination %1 while the files were extracted: the extracted files are all in %2.</source>
        <translation>Ett annat program flyttade målet %1 medan filerna packades upp: alla uppackade filer finns i %2.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>%1 is a folder an earlier extraction left behind. It may hold files that extraction was replacing: look into it, keep what is yours, then delete it.</source>
        <translation>%1 är en mapp som en tidigare uppackning lämnade kvar. Den kan innehålla filer som den uppackningen höll på att ersätta: gå igenom den, behåll det som är ditt och ta sedan bort den.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>You may not write there, so nothing could be written. Choose a folder you may write to.</source>
        <translation>Du får inte skriva där, så ingenting kunde skrivas. Välj en mapp som du får skriva till.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>The disk is full, so not everything could be written. Free some space on it, or choose a folder on another disk.</source>
        <translation>Disken är full, så inte allt kunde skrivas. Frigör utrymme på den eller välj en mapp på en annan disk.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>The disk can only be read, so nothing could be written to it. Choose a folder on another disk.</source>
        <translation>Disken är skrivskyddad, så ingenting kunde skrivas till den. Välj en mapp på en annan disk.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>%1 is a folder that is not empty, so the item of that name was not put in its place. Move or rename the folder, then extract again.</source>
        <translation>%1 är en mapp som inte är tom, så objektet med det namnet placerades inte på dess plats. Flytta mappen eller byt namn på den och packa sedan upp igen.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>The stowbox file is missing: it was deleted or moved after it was opened. Put it back, or open it where it is now.</source>
        <translation>Stowbox-filen saknas: den togs bort eller flyttades efter att den öppnades. Lägg tillbaka den eller öppna den där den finns nu.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>The stowbox was changed by another program since it was opened, so its files cannot be read from it. Open it again.</source>
        <translation>Stowboxen har ändrats av ett annat program sedan den öppnades, så dess filer kan inte läsas från den. Öppna den igen.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>Another program is saving this stowbox right now, so nothing was written. Try again when it has finished.</source>
        <translation>Ett annat program sparar den här stowboxen just nu, så ingenting skrevs. Försök igen när det är klart.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>Another program is reading this stowbox right now, so nothing was written. Save again once that program has closed it.</source>
        <translation>Ett annat program läser den här stowboxen just nu, så ingenting skrevs. Spara igen när det programmet har stängt den.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp" line="31"/>
        <source>The stowbox was changed by another program since it was opened, so nothing was written. Open it again before saving changes to it.</source>
        <translation>Stowboxen har ändrats av ett annat program sedan den öppnades, så ingenting skrevs. Öppna den igen innan du sparar ändringar i den.</translation>
    </message>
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
        <location filename="../../src/core/UiHelpersName.cpp" line="17"/>
        <source>The name cannot be empty.</source>
        <translation>Namnet får inte vara tomt.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersName.cpp" line="19"/>
        <source>The name &quot;%1&quot; is not allowed.</source>
        <translation>Namnet ”%1” är inte tillåtet.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersName.cpp" line="23"/>
        <source>The character &quot;%1&quot; is not allowed in the name.</source>
        <translation>Tecknet ”%1” är inte tillåtet i namnet.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersName.cpp" line="31"/>
        <source>The name is too long: %1 bytes in UTF-8, at most %2 are allowed.</source>
        <translation>Namnet är för långt: %1 byte i UTF-8, högst %2 är tillåtna.</translation>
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
    <message>
        <location filename="../../src/preview/OpenPreview.cpp" line="54"/>
        <source>The file %1 is large: %2.</source>
        <translation>Filen %1 är stor: %2.</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenPreview.cpp" line="56"/>
        <source>Opening it takes at least %1 of memory. Continue?</source>
        <translation>Att öppna den kräver minst %1 minne. Fortsätta?</translation>
    </message>
    <message>
        <location filename="../../src/window/LogModel.cpp" line="24"/>
        <location filename="../../src/window/LogViewerDialog.cpp" line="58"/>
        <source>INFO</source>
        <translation>INFO</translation>
    </message>
    <message>
        <location filename="../../src/window/LogModel.cpp" line="25"/>
        <location filename="../../src/window/LogViewerDialog.cpp" line="59"/>
        <source>WARNING</source>
        <translation>VARNING</translation>
    </message>
    <message>
        <location filename="../../src/window/LogModel.cpp" line="26"/>
        <location filename="../../src/window/LogViewerDialog.cpp" line="60"/>
        <source>ERROR</source>
        <translation>FEL</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <location filename="../../src/browser/FilesModel.cpp" line="295"/>
        <source>Show more...</source>
        <translation>Visa mer...</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenPreview.cpp" line="58"/>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="198"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenPreview.cpp" line="59"/>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="199"/>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="160"/>
        <source>More details...</source>
        <translation>Mer information...</translation>
    </message>
</context>
<context>
    <name>SearchFilesModel</name>
    <message>
        <location filename="../../src/browser/SearchFilesModel.cpp" line="46"/>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <location filename="../../src/browser/SearchFilesModel.cpp" line="46"/>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <location filename="../../src/browser/SearchFilesModel.cpp" line="46"/>
        <source>Modified</source>
        <translation>Ändrad</translation>
    </message>
</context>
<context>
    <name>SearchLine</name>
    <message>
        <location filename="../../src/window/SearchLine.cpp" line="14"/>
        <source>Srearch...</source>
        <translation>Sök...</translation>
    </message>
</context>
<context>
    <name>SetPasswordDialog</name>
    <message>
        <location filename="../../src/dialogs/SetPasswordDialog.cpp" line="35"/>
        <source>Setting encryption options</source>
        <translation>Ställ in krypteringsalternativ</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SetPasswordDialog.cpp" line="50"/>
        <source>Password mismatch!</source>
        <translation>Lösenorden stämmer inte överens!</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SetPasswordDialog.cpp" line="57"/>
        <source>Password:</source>
        <translation>Lösenord:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SetPasswordDialog.cpp" line="58"/>
        <source>Confirm password:</source>
        <translation>Bekräfta lösenord:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SetPasswordDialog.cpp" line="60"/>
        <source>Show password</source>
        <translation>Visa lösenord</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SetPasswordDialog.cpp" line="70"/>
        <source>Encryption size:</source>
        <translation>Krypteringsstorlek:</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="24"/>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="31"/>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="98"/>
        <source>Author</source>
        <translation>Författare</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="32"/>
        <source>Stowbox</source>
        <translation>Stowbox</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="50"/>
        <source>The part size is too small</source>
        <translation>Delstorleken är för liten</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="52"/>
        <source>A part must hold at least 1 Mb. Choose a larger default part size, or 0 to create stowboxes without parts.</source>
        <translation>En del måste rymma minst 1 MB. Välj en större standardstorlek för delar, eller 0 för att skapa stowboxar utan delar.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="77"/>
        <source>Reset to default</source>
        <translation>Återställ standard</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="77"/>
        <source>Reset settings to default?</source>
        <translation>Återställa inställningarna till standard?</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="79"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="80"/>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="103"/>
        <source>Attention!</source>
        <translation>Obs!</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="104"/>
        <source>Changing the settings in this window may break the stowbox during creation. When changing these parameters, you must understand why you are doing this and what result you want to get.&lt;br&gt;If unsuccessful, you can return to the default settings by clicking the appropriate button.</source>
        <translation>Att ändra inställningarna i det här fönstret kan skada stowboxen när den skapas. När du ändrar dessa parametrar måste du förstå varför du gör det och vilket resultat du vill uppnå.&lt;br&gt;Om det misslyckas kan du återgå till standardinställningarna genom att klicka på motsvarande knapp.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="111"/>
        <source>Don&apos;t show again</source>
        <translation>Visa inte igen</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="86"/>
        <source>Stowbox author details</source>
        <translation>Författaruppgifter för stowboxen</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="88"/>
        <source>Enter your name</source>
        <translation>Ange ditt namn</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="90"/>
        <source>Enter copyright</source>
        <translation>Ange upphovsrätt</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="99"/>
        <source>Copyright</source>
        <translation>Upphovsrätt</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="100"/>
        <source>Contacts</source>
        <translation>Kontakter</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="101"/>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="112"/>
        <source>Stowbox settings</source>
        <translation>Stowbox-inställningar</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="114"/>
        <source>Enable memory optimization</source>
        <translation>Aktivera minnesoptimering</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="120"/>
        <source>Default compression method:</source>
        <translation>Standardmetod för komprimering:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="130"/>
        <source>Split into parts by default:</source>
        <translation>Dela upp i delar som standard:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="131"/>
        <source>Maximum stowbox size:</source>
        <translation>Största storlek för stowbox:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="132"/>
        <source>Minimum size of one block:</source>
        <translation>Minsta storlek för ett block:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="133"/>
        <source>Maximum size of one block:</source>
        <translation>Största storlek för ett block:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="134"/>
        <source>Maximum cache size:</source>
        <translation>Största cachestorlek:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="145"/>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>SupportUsDialog</name>
    <message>
        <location filename="../../src/dialogs/SupportUsDialog.cpp" line="54"/>
        <source>Support us</source>
        <translation>Stöd oss</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SupportUsDialog.cpp" line="63"/>
        <source>Support our project</source>
        <translation>Stöd vårt projekt</translation>
    </message>
</context>
<context>
    <name>TextView</name>
    <message>
        <location filename="../../src/preview/SyntaxModeSelector.cpp" line="65"/>
        <source>Select Language Mode</source>
        <translation>Välj språkläge</translation>
    </message>
    <message>
        <location filename="../../src/preview/SyntaxModeSelector.cpp" line="79"/>
        <source>No matching languages</source>
        <translation>Inga matchande språk</translation>
    </message>
    <message>
        <location filename="../../src/preview/SyntaxModeSelector.cpp" line="97"/>
        <location filename="../../src/preview/SyntaxModeSelector.cpp" line="123"/>
        <location filename="../../src/preview/TextView.cpp" line="159"/>
        <location filename="../../src/preview/TextView.cpp" line="160"/>
        <source>Plain Text</source>
        <translation>Vanlig text</translation>
    </message>
    <message>
        <location filename="../../src/preview/SyntaxModeSelector.cpp" line="133"/>
        <location filename="../../src/preview/TextView.cpp" line="160"/>
        <source>Syntax highlighting: %1</source>
        <translation>Syntaxmarkering: %1</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="57"/>
        <source>Find</source>
        <translation>Sök</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="64"/>
        <source>Match Case (%1)</source>
        <translation>Matcha skiftläge (%1)</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="66"/>
        <source>Match Whole Word (%1)</source>
        <translation>Matcha hela ord (%1)</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="68"/>
        <source>Use Regular Expression (%1)</source>
        <translation>Använd reguljärt uttryck (%1)</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="83"/>
        <source>Previous Match (%1)</source>
        <translation>Föregående träff (%1)</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="86"/>
        <source>Next Match (%1)</source>
        <translation>Nästa träff (%1)</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="89"/>
        <source>Close (%1)</source>
        <translation>Stäng (%1)</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="207"/>
        <source>Invalid pattern</source>
        <translation>Ogiltigt mönster</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="210"/>
        <source>No results</source>
        <translation>Inga resultat</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="212"/>
        <source>%1 of %2+</source>
        <translation>%1 av %2+</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="212"/>
        <source>%1 of %2</source>
        <translation>%1 av %2</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextView.cpp" line="127"/>
        <source>File list</source>
        <translation>Fillista</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextView.cpp" line="143"/>
        <source>Word Wrap (%1)</source>
        <translation>Radbrytning (%1)</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextView.cpp" line="151"/>
        <source>Find (%1)</source>
        <translation>Sök (%1)</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextView.cpp" line="209"/>
        <source>Text viewer</source>
        <translation>Textvisare</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextViewLoad.cpp" line="65"/>
        <location filename="../../src/preview/TextViewLoad.cpp" line="77"/>
        <location filename="../../src/preview/TextViewLoad.cpp" line="88"/>
        <source>File is not available.</source>
        <translation>Filen är inte tillgänglig.</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextViewLoad.cpp" line="52"/>
        <source>There is not enough memory to show this file: opening it takes at least %1.</source>
        <translation>Det finns inte tillräckligt med minne för att visa denna fil: att öppna den kräver minst %1.</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextViewLoad.cpp" line="77"/>
        <location filename="../../src/preview/TextViewLoad.cpp" line="88"/>
        <source>File could not be read.</source>
        <translation>Filen kunde inte läsas.</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextViewLoad.cpp" line="81"/>
        <source>File is empty.</source>
        <translation>Filen är tom.</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextViewLoad.cpp" line="112"/>
        <source>The whole file is loaded into memory: %1.</source>
        <translation>Hela filen läses in i minnet: %1.</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextViewSidePanel.cpp" line="109"/>
        <source>%1, modified %2</source>
        <translation>%1, ändrad %2</translation>
    </message>
</context>
<context>
    <name>UpdateNodesDialog</name>
    <message>
        <location filename="../../src/browser/UpdateNodesDialog.cpp" line="27"/>
        <source>Changes made</source>
        <translation>Gjorda ändringar</translation>
    </message>
</context>
<context>
    <name>UpdateNodesModel</name>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="58"/>
        <source>Action</source>
        <translation>Åtgärd</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="59"/>
        <source>Item</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="60"/>
        <source>Target path</source>
        <translation>Målsökväg</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="61"/>
        <source>Source path</source>
        <translation>Källsökväg</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="81"/>
        <source>Added</source>
        <translation>Tillagd</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="82"/>
        <source>Removed</source>
        <translation>Borttagen</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="83"/>
        <source>Moved</source>
        <translation>Flyttad</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="84"/>
        <source>Renamed</source>
        <translation>Namnbytt</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="85"/>
        <source>Link created</source>
        <translation>Länk skapad</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="86"/>
        <source>Fold created</source>
        <translation>Mapp skapad</translation>
    </message>
</context>
<context>
    <name>changelog</name>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="28"/>
        <source>Added container diagnostics</source>
        <translation>Containerdiagnostik har lagts till</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="29"/>
        <source>Added a log display window</source>
        <translation>Ett fönster för att visa loggen har lagts till</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="30"/>
        <source>Improved application design</source>
        <translation>Förbättrad design av programmet</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="32"/>
        <source>New tools have been added for working with containers. Now such possibilities are available in the container as moving elements, creating new directories, creating new links (shortcuts)</source>
        <translation>Nya verktyg för att arbeta med containrar har lagts till. Nu kan du i containern bland annat flytta objekt, skapa nya mappar och skapa nya länkar (genvägar)</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="36"/>
        <source>Improved interaction with the container file system</source>
        <translation>Förbättrat samspel med containerns filsystem</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="38"/>
        <source>Added project support window</source>
        <translation>Ett fönster för projektstöd har lagts till</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="39"/>
        <source>Fixed errors in the container file system display tree</source>
        <translation>Fel i trädvyn över containerns filsystem har åtgärdats</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="40"/>
        <source>Improved container operations progress dialog box</source>
        <translation>Förbättrad förloppsdialog för containeråtgärder</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="41"/>
        <source>Fixed some errors when working with the container</source>
        <translation>Vissa fel vid arbete med containern har åtgärdats</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="43"/>
        <source>Improved design of dialog boxes in the application</source>
        <translation>Förbättrad design av programmets dialogrutor</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="44"/>
        <source>Fixed some errors in working with containers</source>
        <translation>Vissa fel vid arbete med containrar har åtgärdats</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="45"/>
        <source>Added support for Snappy compression algorithm</source>
        <translation>Stöd för komprimeringsalgoritmen Snappy har lagts till</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="46"/>
        <source>Added support for Linux OS</source>
        <translation>Stöd för Linux har lagts till</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="48"/>
        <source>Built-in preview for text and images on double-click</source>
        <translation>Inbyggd förhandsvisning av text och bilder vid dubbelklick</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="49"/>
        <source>Open-with dialog for unrecognized file types</source>
        <translation>Dialogrutan ”Öppna med” för okända filtyper</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="50"/>
        <source>Improved drag-and-drop on Windows and macOS</source>
        <translation>Förbättrat dra och släpp i Windows och macOS</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="51"/>
        <source>Updated Veltra integration</source>
        <translation>Uppdaterad Veltra-integration</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="52"/>
        <source>Added more interface languages</source>
        <translation>Fler gränssnittsspråk har lagts till</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="54"/>
        <source>Syntax highlighting in the built-in text preview</source>
        <translation>Syntaxmarkering i den inbyggda textförhandsvisningen</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="55"/>
        <source>Zoom and a control panel in the image preview</source>
        <translation>Zoom och en kontrollpanel i bildförhandsvisningen</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="56"/>
        <source>Distinct icons for .sbx and .sbp files on Windows, macOS, and Linux</source>
        <translation>Egna ikoner för .sbx- och .sbp-filer i Windows, macOS och Linux</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="58"/>
        <source>Linux desktop integration for .sbx and .sbp files</source>
        <translation>Linux-skrivbordsintegration för .sbx- och .sbp-filer</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="59"/>
        <source>Fixed empty files when extracting a folder</source>
        <translation>Tomma filer vid uppackning av en mapp har åtgärdats</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="62"/>
        <source>Full-file preview with a confirmation for large files</source>
        <translation>Förhandsvisning av hela filen med bekräftelse för stora filer</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="63"/>
        <source>Video and audio are extracted to a temporary folder for preview, with progress</source>
        <translation>Video och ljud packas upp till en tillfällig mapp för förhandsvisning, med förlopp</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="65"/>
        <source>Speed and compression ratio in the progress dialog</source>
        <translation>Hastighet och komprimeringsgrad i förloppsdialogen</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="66"/>
        <source>An unreadable container now lists the possible causes, offers the log and a password retry</source>
        <translation>En oläsbar container listar nu möjliga orsaker och erbjuder loggen och ett nytt lösenordsförsök</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="68"/>
        <source>Read-only containers: modifying actions are disabled and the window title says so</source>
        <translation>Skrivskyddade containrar: ändrande åtgärder är inaktiverade och fönstrets titel visar det</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="70"/>
        <source>Invalid names and moving a folder into itself are rejected with a reason</source>
        <translation>Ogiltiga namn och att flytta en mapp in i sig själv avvisas med en orsak</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="72"/>
        <source>Search starts at three characters; results are capped with the true found count shown</source>
        <translation>Sökningen börjar vid tre tecken; resultaten begränsas och det verkliga antalet träffar visas</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="74"/>
        <source>A query that is too short is reported as such instead of zero results</source>
        <translation>En för kort sökning rapporteras som sådan i stället för noll resultat</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="76"/>
        <source>Item dates now show the file modification time</source>
        <translation>Objektens datum visar nu filens ändringstid</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="79"/>
        <source>macOS disk image and installer package for Apple Silicon</source>
        <translation>macOS-skivavbild och installationspaket för Apple Silicon</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="80"/>
        <source>The console tool no longer crashes at startup on Apple Silicon</source>
        <translation>Konsolverktyget kraschar inte längre vid start på Apple Silicon</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="81"/>
        <source>Binaries are built for macOS 13 instead of the version of the build machine</source>
        <translation>Programfilerna byggs för macOS 13 i stället för byggdatorns version</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="83"/>
        <source>The macOS application ships with its own icon</source>
        <translation>macOS-programmet levereras med en egen ikon</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="84"/>
        <source>The disk image shows the product artwork as its background</source>
        <translation>Skivavbilden visar produktbilden som bakgrund</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="85"/>
        <source>Extraction now opens the chosen folder instead of its parent</source>
        <translation>Uppackningen öppnar nu den valda mappen i stället för dess överordnade mapp</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="86"/>
        <source>On Linux the file manager finally opens after extraction</source>
        <translation>I Linux öppnas filhanteraren äntligen efter uppackningen</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="87"/>
        <source>Links in the file list wear a round alias badge, as in macOS Finder</source>
        <translation>Länkar i fillistan har en rund aliasbricka, som i macOS Finder</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="88"/>
        <source>The splash screen group header reads ORVIK again</source>
        <translation>Gruppens rubrik på startskärmen lyder åter ORVIK</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="91"/>
        <source>Built-in audio and video player straight from the container, without extracting to disk</source>
        <translation>Inbyggd ljud- och videospelare direkt från containern, utan uppackning till disk</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="93"/>
        <source>Vinyl, particles, radial spectrum and oscilloscope — a selectable music visualizer</source>
        <translation>Vinyl, partiklar, radiellt spektrum och oscilloskop – en valbar musikvisualisering</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="95"/>
        <source>Vault: a read-only container that forbids extraction while previewing from memory</source>
        <translation>Valv: en skrivskyddad container som förbjuder uppackning men tillåter förhandsvisning från minnet</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="97"/>
        <source>Missing parts are listed by number instead of leaving a partial extraction</source>
        <translation>Saknade delar listas efter nummer i stället för att lämna en ofullständig uppackning</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="99"/>
        <source>An interrupted extraction can be resumed or started over</source>
        <translation>En avbruten uppackning kan återupptas eller börjas om</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="100"/>
        <source>The &quot;Delete parts after extraction&quot; option releases freed parts</source>
        <translation>Alternativet ”Ta bort delar efter uppackning” frigör redan behandlade delar</translation>
    </message>
</context>
<context>
    <name>syntax::Definition</name>
    <message>
        <location filename="../../src/preview/syntax/Definition.cpp" line="20"/>
        <source>Sources</source>
        <translation>Källkod</translation>
    </message>
    <message>
        <location filename="../../src/preview/syntax/Definition.cpp" line="21"/>
        <source>Scripts</source>
        <translation>Skript</translation>
    </message>
    <message>
        <location filename="../../src/preview/syntax/Definition.cpp" line="22"/>
        <source>Markup</source>
        <translation>Märkspråk</translation>
    </message>
    <message>
        <location filename="../../src/preview/syntax/Definition.cpp" line="23"/>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <location filename="../../src/preview/syntax/Definition.cpp" line="24"/>
        <source>Other</source>
        <translation>Övrigt</translation>
    </message>
</context>
<context>
    <name>PasswordEntry</name>
    <message>
        <location filename="../../src/dialogs/PasswordEntry.cpp"/>
        <source>White space cannot be part of a password.</source>
        <translation>Ett lösenord får inte innehålla blanksteg.</translation>
    </message>
</context>
</TS>
