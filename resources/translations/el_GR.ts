<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="en_US">
<context>
    <name>Actions</name>
    <message>
        <location filename="../../src/window/Actions.cpp" line="131"/>
        <source>New stowbox</source>
        <translation>Νέο stowbox</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="132"/>
        <source>New</source>
        <translation>Νέο</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="134"/>
        <source>Add files in stowbox</source>
        <translation>Προσθήκη αρχείων στο stowbox</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="135"/>
        <source>Add files</source>
        <translation>Αρχεία</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="137"/>
        <source>Add directories in stowbox</source>
        <translation>Προσθήκη φακέλων στο stowbox</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="138"/>
        <source>Add folder</source>
        <translation>Φάκελος</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="139"/>
        <source>Remove selected items</source>
        <translation>Αφαίρεση επιλεγμένων στοιχείων</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="140"/>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="142"/>
        <source>Move selected items</source>
        <translation>Μετακίνηση επιλεγμένων στοιχείων</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="143"/>
        <source>Move</source>
        <translation>Μετακίνηση</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="144"/>
        <source>Save stowbox</source>
        <translation>Αποθήκευση stowbox</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="145"/>
        <source>Save</source>
        <translation>Φύλαξη</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="147"/>
        <source>Create stowbox...</source>
        <translation>Δημιουργία stowbox...</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="148"/>
        <source>Create</source>
        <translation>Δημιουργία</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="149"/>
        <source>Extract stowbox in...</source>
        <translation>Εξαγωγή stowbox σε...</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="150"/>
        <location filename="../../src/window/Actions.cpp" line="153"/>
        <source>Extract</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="152"/>
        <source>Extract selected items in...</source>
        <translation>Εξαγωγή επιλεγμένων στοιχείων σε...</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="154"/>
        <source>Search in stowbox</source>
        <translation>Αναζήτηση στο stowbox</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="155"/>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="157"/>
        <source>About program %1</source>
        <translation>Σχετικά με το πρόγραμμα %1</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="158"/>
        <location filename="../../src/window/Actions.cpp" line="161"/>
        <source>Info</source>
        <translation>Πληροφ.</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="160"/>
        <source>Info about stowbox</source>
        <translation>Πληροφορίες για το stowbox</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="163"/>
        <source>Run diagnostics...</source>
        <translation>Εκτέλεση διαγνωστικού ελέγχου...</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="164"/>
        <source>Rebuild indexes...</source>
        <translation>Ανακατασκευή ευρετηρίων...</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="165"/>
        <source>Properties</source>
        <translation>Ιδιότητες</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="166"/>
        <source>Show log</source>
        <translation>Εμφάνιση αρχείου καταγραφής</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="168"/>
        <source>Support us</source>
        <translation>Υποστηρίξτε μας</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="169"/>
        <source>Support</source>
        <translation>Υποστήριξη</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="170"/>
        <source>Settings...</source>
        <translation>Ρυθμίσεις...</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="171"/>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="173"/>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="175"/>
        <source>Light</source>
        <translation>Φωτεινό</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="176"/>
        <source>Dark</source>
        <translation>Σκοτεινό</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="177"/>
        <source>System</source>
        <translation>Σύστημα</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="220"/>
        <source>The stowbox is a vault: extracting to disk is forbidden</source>
        <translation>Το stowbox είναι θησαυροφυλάκιο: η εξαγωγή στον δίσκο απαγορεύεται</translation>
    </message>
</context>
<context>
    <name>AuthorEditDialod</name>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="54"/>
        <source>Author information</source>
        <translation>Πληροφορίες συντάκτη</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="59"/>
        <source>Stowbox author details</source>
        <translation>Στοιχεία συντάκτη του stowbox</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="66"/>
        <source>Enter your name</source>
        <translation>Εισαγάγετε το όνομά σας</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="67"/>
        <source>Enter copyright</source>
        <translation>Εισαγάγετε τα πνευματικά δικαιώματα</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="76"/>
        <source>You can use plain text</source>
        <translation>Μπορείτε να χρησιμοποιήσετε απλό κείμενο</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="76"/>
        <source>or</source>
        <translation>ή</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="76"/>
        <source>HTML markup</source>
        <translation>σήμανση HTML</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="79"/>
        <source>Author</source>
        <translation>Συντάκτης</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="80"/>
        <source>Copyright</source>
        <translation>Πνευματικά δικαιώματα</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="81"/>
        <source>Contacts</source>
        <translation>Επαφές</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="82"/>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
</context>
<context>
    <name>ContainerFile</name>
    <message>
        <location filename="../../src/preview/ContainerFile.cpp" line="20"/>
        <source>The container file is read-only.</source>
        <translation>Το αρχείο του κοντέινερ είναι μόνο για ανάγνωση.</translation>
    </message>
    <message>
        <location filename="../../src/preview/ContainerFile.cpp" line="33"/>
        <source>File could not be read.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση του αρχείου.</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <location filename="../../src/browser/ControlPanel.cpp" line="203"/>
        <source>The query is too short to search.</source>
        <translation>Το ερώτημα είναι πολύ σύντομο για αναζήτηση.</translation>
    </message>
    <message>
        <location filename="../../src/browser/ControlPanel.cpp" line="205"/>
        <source>&lt;b&gt;1&lt;/b&gt; item found</source>
        <translation>Βρέθηκε &lt;b&gt;1&lt;/b&gt; στοιχείο</translation>
    </message>
    <message>
        <location filename="../../src/browser/ControlPanel.cpp" line="207"/>
        <source>&lt;b&gt;%1&lt;/b&gt; items found, first &lt;b&gt;%2&lt;/b&gt; shown</source>
        <translation>Βρέθηκαν &lt;b&gt;%1&lt;/b&gt; στοιχεία, εμφανίζονται τα πρώτα &lt;b&gt;%2&lt;/b&gt;</translation>
    </message>
    <message>
        <location filename="../../src/browser/ControlPanel.cpp" line="209"/>
        <source>&lt;b&gt;%1&lt;/b&gt; items found</source>
        <translation>Βρέθηκαν &lt;b&gt;%1&lt;/b&gt; στοιχεία</translation>
    </message>
    <message>
        <location filename="../../src/browser/ControlPanel.cpp" line="215"/>
        <source>Search for &lt;b&gt;&quot;%1&quot;&lt;/b&gt; in</source>
        <translation>Αναζήτηση για &lt;b&gt;«%1»&lt;/b&gt; σε</translation>
    </message>
    <message>
        <location filename="../../src/browser/ControlPanel.cpp" line="218"/>
        <source>Search for &lt;b&gt;&quot;%1&quot;&lt;/b&gt; in this stowbox.</source>
        <translation>Αναζήτηση για &lt;b&gt;«%1»&lt;/b&gt; σε αυτό το stowbox.</translation>
    </message>
    <message>
        <location filename="../../src/browser/ControlPanel.cpp" line="244"/>
        <source>Search all</source>
        <translation>Αναζήτηση παντού</translation>
    </message>
</context>
<context>
    <name>CreateStowboxDialog</name>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="77"/>
        <source>Container options</source>
        <translation>Επιλογές κοντέινερ</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="89"/>
        <source>Name stowbox:</source>
        <translation>Όνομα stowbox:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="94"/>
        <source>Path...</source>
        <translation>Διαδρομή...</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="107"/>
        <source>Divide into parts</source>
        <translation>Διαίρεση σε τμήματα</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="129"/>
        <source>Set password</source>
        <translation>Ορισμός κωδικού πρόσβασης</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="130"/>
        <source>Author details</source>
        <translation>Στοιχεία συντάκτη</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="142"/>
        <source>Vault</source>
        <translation>Θησαυροφυλάκιο</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="143"/>
        <source>Read only</source>
        <translation>Μόνο για ανάγνωση</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="147"/>
        <source>A vault is read-only plus no extraction: extract, extract-to and unpack-all are rejected, preview reads records into memory only, and modifying is forbidden as well. Checking a vault also sets and locks read-only. The flags cannot be removed later.</source>
        <translation>Ένα θησαυροφυλάκιο είναι μόνο για ανάγνωση και δεν επιτρέπει εξαγωγή: η εξαγωγή, η εξαγωγή σε και η εξαγωγή όλων απορρίπτονται, η προεπισκόπηση διαβάζει εγγραφές μόνο στη μνήμη και οι τροποποιήσεις επίσης απαγορεύονται. Η επιλογή θησαυροφυλακίου ορίζει και κλειδώνει επίσης τη λειτουργία μόνο για ανάγνωση. Οι σημάνσεις δεν μπορούν να αφαιρεθούν αργότερα.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="152"/>
        <source>The stowbox cannot be modified after creation: adding, removing, renaming, moving and saving are rejected. Extracting, viewing and searching still work. The flag cannot be removed later.</source>
        <translation>Το stowbox δεν μπορεί να τροποποιηθεί μετά τη δημιουργία του: η προσθήκη, η αφαίρεση, η μετονομασία, η μετακίνηση και η αποθήκευση απορρίπτονται. Η εξαγωγή, η προβολή και η αναζήτηση εξακολουθούν να λειτουργούν. Η σήμανση δεν μπορεί να αφαιρεθεί αργότερα.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="230"/>
        <source>No stowbox path</source>
        <translation>Δεν υπάρχει διαδρομή για το stowbox</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="230"/>
        <source>Enter or choose the path of the new stowbox.</source>
        <translation>Εισαγάγετε ή επιλέξτε τη διαδρομή του νέου stowbox.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="240"/>
        <source>The path names a folder</source>
        <translation>Η διαδρομή αντιστοιχεί σε φάκελο</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="241"/>
        <source>A folder exists at
%1
Choose another name for the stowbox.</source>
        <translation>Υπάρχει φάκελος στη θέση
%1
Επιλέξτε άλλο όνομα για το stowbox.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="247"/>
        <source>The file already exists</source>
        <translation>Το αρχείο υπάρχει ήδη</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="248"/>
        <source>%1
already exists. Replace it with the new stowbox?</source>
        <translation>Το %1
υπάρχει ήδη. Να αντικατασταθεί με το νέο stowbox;</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="265"/>
        <source>The part size is too small</source>
        <translation>Το μέγεθος τμήματος είναι πολύ μικρό</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="266"/>
        <source>A part must hold at least 1 Mb. Choose a larger size or turn off dividing into parts.</source>
        <translation>Ένα τμήμα πρέπει να χωράει τουλάχιστον 1 MB. Επιλέξτε μεγαλύτερο μέγεθος ή απενεργοποιήστε τη διαίρεση σε τμήματα.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="274"/>
        <source>Create the stowbox as a vault?</source>
        <translation>Να δημιουργηθεί το stowbox ως θησαυροφυλάκιο;</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="277"/>
        <source>A vault forbids extracting its contents to disk and implies read-only. The flags are written to the container header and cannot be removed later — only repacking without them produces a modifiable copy.</source>
        <translation>Ένα θησαυροφυλάκιο απαγορεύει την εξαγωγή του περιεχομένου του στον δίσκο και είναι επίσης μόνο για ανάγνωση. Οι σημάνσεις γράφονται στην κεφαλίδα του κοντέινερ και δεν μπορούν να αφαιρεθούν αργότερα — μόνο μια επανασυσκευασία χωρίς αυτές δίνει ένα τροποποιήσιμο αντίγραφο.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="327"/>
        <source>Save Stowbox</source>
        <translation>Αποθήκευση stowbox</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="328"/>
        <source>Stowboxes (*.%1)</source>
        <translation>Αρχεία stowbox (*.%1)</translation>
    </message>
</context>
<context>
    <name>DiagnosticDialog</name>
    <message>
        <location filename="../../src/dialogs/DiagnosticDialog.cpp" line="16"/>
        <source>Diagnostic</source>
        <translation>Διαγνωστικός έλεγχος</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/DiagnosticDialog.cpp" line="24"/>
        <source>The stowbox %1 is checked for integrity and errors...</source>
        <translation>Το stowbox %1 ελέγχεται για ακεραιότητα και σφάλματα...</translation>
    </message>
</context>
<context>
    <name>DonateCoinDialog</name>
    <message>
        <location filename="../../src/dialogs/DonateCoinDialog.cpp" line="87"/>
        <source>Copy address</source>
        <translation>Αντιγραφή διεύθυνσης</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/DonateCoinDialog.cpp" line="102"/>
        <source>Amount</source>
        <translation>Ποσό</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/DonateCoinDialog.cpp" line="120"/>
        <source>Generate QR Code</source>
        <translation>Δημιουργία κωδικού QR</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/DonateCoinDialog.cpp" line="145"/>
        <source>Failed to generate QR code.</source>
        <translation>Δεν ήταν δυνατή η δημιουργία του κωδικού QR.</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="87"/>
        <source>Create new directory</source>
        <translation>Δημιουργία νέου φακέλου</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="87"/>
        <source>Enter name:</source>
        <translation>Εισαγάγετε όνομα:</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="88"/>
        <source>New directory</source>
        <translation>Νέος φάκελος</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="93"/>
        <source>The directory &quot;%1&quot; cannot be created.</source>
        <translation>Δεν είναι δυνατή η δημιουργία του φακέλου «%1».</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="103"/>
        <source>Create directory error!</source>
        <translation>Σφάλμα δημιουργίας φακέλου!</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="128"/>
        <source>Create in</source>
        <translation>Δημιουργία σε</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="129"/>
        <source>Symlink for %1</source>
        <translation>Συμβολικός σύνδεσμος για %1</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="141"/>
        <source>Create new symlink</source>
        <translation>Δημιουργία νέου συμβολικού συνδέσμου</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="142"/>
        <source>Enter symlink name:</source>
        <translation>Εισαγάγετε όνομα συμβολικού συνδέσμου:</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="153"/>
        <source>The symlink &quot;%1&quot; cannot be created.</source>
        <translation>Δεν είναι δυνατή η δημιουργία του συμβολικού συνδέσμου «%1».</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="160"/>
        <source>Create symlink error!</source>
        <translation>Σφάλμα δημιουργίας συμβολικού συνδέσμου!</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="164"/>
        <source>Can&apos;t create symlink &quot;%1&quot;</source>
        <translation>Δεν είναι δυνατή η δημιουργία του συμβολικού συνδέσμου «%1»</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="187"/>
        <source>Move to</source>
        <translation>Μετακίνηση σε</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="188"/>
        <source>Move</source>
        <translation>Μετακίνηση</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="227"/>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="243"/>
        <source>Failed to move files...</source>
        <translation>Δεν ήταν δυνατή η μετακίνηση των αρχείων...</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="228"/>
        <source>A directory cannot be moved into itself or into its own subdirectory:</source>
        <translation>Ένας φάκελος δεν μπορεί να μετακινηθεί μέσα στον εαυτό του ή σε δικό του υποφάκελο:</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="258"/>
        <source>Failed to move the following files</source>
        <translation>Δεν ήταν δυνατή η μετακίνηση των παρακάτω αρχείων</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerMenu.cpp" line="30"/>
        <source>Follow the link</source>
        <translation>Μετάβαση στον σύνδεσμο</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerMenu.cpp" line="45"/>
        <source>Select all</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerMenu.cpp" line="51"/>
        <source>Create a symbolic link</source>
        <translation>Δημιουργία συμβολικού συνδέσμου</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerMenu.cpp" line="56"/>
        <source>Create directory</source>
        <translation>Δημιουργία φακέλου</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerSearch.cpp" line="57"/>
        <source>Location: %1</source>
        <translation>Τοποθεσία: %1</translation>
    </message>
</context>
<context>
    <name>FileManagerDialog</name>
    <message>
        <location filename="../../src/browser/FileManagerDialog.cpp" line="50"/>
        <source>In root</source>
        <translation>Στη ρίζα</translation>
    </message>
</context>
<context>
    <name>FilesModel</name>
    <message>
        <location filename="../../src/browser/FilesModel.cpp" line="89"/>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <location filename="../../src/browser/FilesModel.cpp" line="89"/>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <location filename="../../src/browser/FilesModel.cpp" line="89"/>
        <source>Modified</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <location filename="../../src/browser/FilesModel.cpp" line="275"/>
        <location filename="../../src/browser/FilesModel.cpp" line="287"/>
        <source>Rename...</source>
        <translation>Μετονομασία...</translation>
    </message>
    <message>
        <location filename="../../src/browser/FilesModel.cpp" line="277"/>
        <source>The name &quot;%1&quot; cannot be used.</source>
        <translation>Το όνομα «%1» δεν μπορεί να χρησιμοποιηθεί.</translation>
    </message>
    <message>
        <location filename="../../src/browser/FilesModel.cpp" line="288"/>
        <source>The name &quot;%1&quot; could not be used.</source>
        <translation>Δεν ήταν δυνατή η χρήση του ονόματος «%1».</translation>
    </message>
    <message>
        <location filename="../../src/browser/FilesModel.cpp" line="291"/>
        <source>It may already be taken in this directory.</source>
        <translation>Ίσως χρησιμοποιείται ήδη σε αυτόν τον φάκελο.</translation>
    </message>
</context>
<context>
    <name>ImageView</name>
    <message>
        <location filename="../../src/preview/ImageDecode.cpp" line="26"/>
        <source>Image is too large to preview (%1 × %2).</source>
        <translation>Η εικόνα είναι πολύ μεγάλη για προεπισκόπηση (%1 × %2).</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageDecode.cpp" line="149"/>
        <source>There is not enough memory to show this image of %1 × %2: decoding it takes %3.</source>
        <translation>Δεν υπάρχει αρκετή μνήμη για την εμφάνιση αυτής της εικόνας %1 × %2: η αποκωδικοποίησή της απαιτεί %3.</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageDecode.cpp" line="33"/>
        <location filename="../../src/preview/ImageView.cpp" line="172"/>
        <location filename="../../src/preview/ImageView.cpp" line="179"/>
        <source>File is not available.</source>
        <translation>Το αρχείο δεν είναι διαθέσιμο.</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageDecode.cpp" line="34"/>
        <location filename="../../src/preview/ImageView.cpp" line="179"/>
        <source>File could not be read.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση του αρχείου.</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageDecode.cpp" line="35"/>
        <source>Unable to decode image.</source>
        <translation>Δεν είναι δυνατή η αποκωδικοποίηση της εικόνας.</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="78"/>
        <source>Previous file</source>
        <translation>Προηγούμενο αρχείο</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="79"/>
        <source>Next file</source>
        <translation>Επόμενο αρχείο</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="80"/>
        <source>Fit to window</source>
        <translation>Προσαρμογή στο παράθυρο</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="84"/>
        <source>Actual size</source>
        <translation>Πραγματικό μέγεθος</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="87"/>
        <source>Zoom out</source>
        <translation>Σμίκρυνση</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="91"/>
        <source>Zoom</source>
        <translation>Ζουμ</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="93"/>
        <source>Zoom in</source>
        <translation>Μεγέθυνση</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="181"/>
        <source>File is empty.</source>
        <translation>Το αρχείο είναι κενό.</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="199"/>
        <source>Image viewer</source>
        <translation>Προβολή εικόνων</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="235"/>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="239"/>
        <source>The stowbox is a vault: its contents cannot be copied to the clipboard.</source>
        <translation>Το stowbox είναι θησαυροφυλάκιο: το περιεχόμενό του δεν μπορεί να αντιγραφεί στο πρόχειρο.</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp"/>
        <source>This image is damaged: only part of it could be shown.</source>
        <translation>Η εικόνα είναι κατεστραμμένη: μόνο ένα μέρος της μπόρεσε να εμφανιστεί.</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <location filename="../../src/dialogs/InfoDialog.cpp" line="96"/>
        <source>About program %1</source>
        <translation>Σχετικά με το πρόγραμμα %1</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoDialog.cpp" line="109"/>
        <source>Application version:</source>
        <translation>Έκδοση εφαρμογής:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoDialog.cpp" line="110"/>
        <source>libVeltra version:</source>
        <translation>Έκδοση libVeltra:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoDialog.cpp" line="111"/>
        <source>Release date:</source>
        <translation>Ημερομηνία κυκλοφορίας:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoDialog.cpp" line="124"/>
        <source>Copyright © 2026 stowbox.org. All rights reserved.</source>
        <translation>Copyright © 2026 stowbox.org. Με την επιφύλαξη παντός δικαιώματος.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoDialog.cpp" line="136"/>
        <source>Universal cross-platform stowbox with the ability to encrypt and compressed data</source>
        <translation>Καθολικό stowbox για πολλές πλατφόρμες με δυνατότητα κρυπτογράφησης και συμπίεσης δεδομένων</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoDialog.cpp" line="141"/>
        <source>What&apos;s new in %1:</source>
        <translation>Τι νέο υπάρχει στην έκδοση %1:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoDialog.cpp" line="154"/>
        <source>License agreement</source>
        <translation>Άδεια χρήσης</translation>
    </message>
</context>
<context>
    <name>InfoFileDialog</name>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="76"/>
        <source>%1 - properties</source>
        <translation>%1 – ιδιότητες</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="102"/>
        <source>Not define</source>
        <translation>Δεν ορίστηκε</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="104"/>
        <source>File</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="106"/>
        <source>Catalog</source>
        <translation>Φάκελος</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="108"/>
        <source>Link</source>
        <translation>Σύνδεσμος</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="109"/>
        <source>Type:</source>
        <translation>Τύπος:</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="121"/>
        <source>Contains:</source>
        <translation>Περιέχει:</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="121"/>
        <source>Catalogs: %1; Files: %2; Links: %3</source>
        <translation>Φάκελοι: %1· Αρχεία: %2· Σύνδεσμοι: %3</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="125"/>
        <source>Size:</source>
        <translation>Μέγεθος:</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="126"/>
        <source>%1 (%2B)</source>
        <translation>%1 (%2 B)</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="129"/>
        <source>Path:</source>
        <translation>Διαδρομή:</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="132"/>
        <source>Link to:</source>
        <translation>Σύνδεσμος προς:</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="134"/>
        <source>Undefined</source>
        <translation>Απροσδιόριστο</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="136"/>
        <source>Modified:</source>
        <translation>Τροποποίηση:</translation>
    </message>
</context>
<context>
    <name>InfoStowboxDialog</name>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="49"/>
        <source>About stowbox</source>
        <translation>Σχετικά με το stowbox</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="64"/>
        <source>Version:</source>
        <translation>Έκδοση:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="66"/>
        <source>System:</source>
        <translation>Σύστημα:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="68"/>
        <source>Create:</source>
        <translation>Δημιουργία:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="70"/>
        <source>Update:</source>
        <translation>Ενημέρωση:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="72"/>
        <source>File dates:</source>
        <translation>Ημερομηνίες αρχείων:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="72"/>
        <source>modification time</source>
        <translation>χρόνος τροποποίησης</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="72"/>
        <source>packing time</source>
        <translation>χρόνος συσκευασίας</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="74"/>
        <source>Encryption:</source>
        <translation>Κρυπτογράφηση:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="74"/>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="76"/>
        <source>yes</source>
        <translation>ναι</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="76"/>
        <source>Read-only:</source>
        <translation>Μόνο για ανάγνωση:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="78"/>
        <source>Vault:</source>
        <translation>Θησαυροφυλάκιο:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="78"/>
        <source>extracting to disk is forbidden</source>
        <translation>η εξαγωγή στον δίσκο απαγορεύεται</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="80"/>
        <source>Author:</source>
        <translation>Συντάκτης:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="82"/>
        <source>Contacts:</source>
        <translation>Επαφές:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="84"/>
        <source>Copyright:</source>
        <translation>Πνευματικά δικαιώματα:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="89"/>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
</context>
<context>
    <name>LicenseDialog</name>
    <message>
        <location filename="../../src/dialogs/LicenseDialog.cpp" line="101"/>
        <location filename="../../src/dialogs/LicenseDialog.cpp" line="125"/>
        <source>License agreement</source>
        <translation>Άδεια χρήσης</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/LicenseDialog.cpp" line="116"/>
        <source>License text is unavailable.</source>
        <translation>Το κείμενο της άδειας δεν είναι διαθέσιμο.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/LicenseDialog.cpp" line="127"/>
        <source>Language:</source>
        <translation>Γλώσσα:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/LicenseDialog.cpp" line="129"/>
        <source>Accept the agreement</source>
        <translation>Αποδοχή της άδειας</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/LicenseDialog.cpp" line="131"/>
        <source>Discard</source>
        <translation>Απόρριψη</translation>
    </message>
</context>
<context>
    <name>LogModel</name>
    <message>
        <location filename="../../src/window/LogModel.cpp" line="104"/>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <location filename="../../src/window/LogModel.cpp" line="105"/>
        <source>Time</source>
        <translation>Ώρα</translation>
    </message>
    <message>
        <location filename="../../src/window/LogModel.cpp" line="106"/>
        <source>Message</source>
        <translation>Μήνυμα</translation>
    </message>
</context>
<context>
    <name>LogViewerDialog</name>
    <message>
        <location filename="../../src/window/LogViewerDialog.cpp" line="40"/>
        <source>Viewing logs</source>
        <translation>Προβολή αρχείων καταγραφής</translation>
    </message>
    <message>
        <location filename="../../src/window/LogViewerDialog.cpp" line="67"/>
        <source>Save to file</source>
        <translation>Αποθήκευση σε αρχείο</translation>
    </message>
    <message>
        <location filename="../../src/window/LogViewerDialog.cpp" line="136"/>
        <location filename="../../src/window/LogViewerDialog.cpp" line="145"/>
        <source>Save logs</source>
        <translation>Αποθήκευση αρχείων καταγραφής</translation>
    </message>
    <message>
        <location filename="../../src/window/LogViewerDialog.cpp" line="137"/>
        <source>Logs (*.%1)</source>
        <translation>Αρχεία καταγραφής (*.%1)</translation>
    </message>
    <message>
        <location filename="../../src/window/LogViewerDialog.cpp" line="145"/>
        <source>The log could not be saved.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του αρχείου καταγραφής.</translation>
    </message>
    <message>
        <location filename="../../src/window/LogViewerDialog.cpp" line="148"/>
        <source>Nothing was written to:
%1</source>
        <translation>Δεν γράφτηκε τίποτα στο:
%1</translation>
    </message>
</context>
<context>
    <name>MainInfoWidget</name>
    <message>
        <location filename="../../src/browser/MainInfoWidget.cpp" line="64"/>
        <source>Drag files or stowbox here,</source>
        <translation>Σύρετε αρχεία ή ένα stowbox εδώ,</translation>
    </message>
    <message>
        <location filename="../../src/browser/MainInfoWidget.cpp" line="65"/>
        <source>or select the desired actions from the control panel</source>
        <translation>ή επιλέξτε τις επιθυμητές ενέργειες από τον πίνακα ελέγχου</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp"/>
        <source>The files were extracted.</source>
        <translation>Τα αρχεία εξήχθησαν.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindow.cpp" line="115"/>
        <source>%1 [read-only]</source>
        <translation>%1 [μόνο για ανάγνωση]</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindow.cpp" line="117"/>
        <source>%1 [vault]</source>
        <translation>%1 [θησαυροφυλάκιο]</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowDragOut.cpp" line="42"/>
        <location filename="../../src/window/MainWindowDragOut.cpp" line="50"/>
        <location filename="../../src/window/MainWindowExtract.cpp" line="167"/>
        <source>Extract files...</source>
        <translation>Εξαγωγή αρχείων...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="45"/>
        <source>Are you sure you want to reset all changes and create a new stowbox?</source>
        <translation>Θέλετε σίγουρα να απορρίψετε όλες τις αλλαγές και να δημιουργήσετε νέο stowbox;</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="49"/>
        <source>Are you sure you want to close the stowbox and create a new stowbox?</source>
        <translation>Θέλετε σίγουρα να κλείσετε το stowbox και να δημιουργήσετε νέο stowbox;</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="54"/>
        <source>Crete new stowbox?</source>
        <translation>Να δημιουργηθεί νέο stowbox;</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="60"/>
        <source>Open files</source>
        <translation>Άνοιγμα αρχείων</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="73"/>
        <source>Open directory</source>
        <translation>Άνοιγμα φακέλου</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="88"/>
        <source>The stowbox into which you want to add files is divided into parts. Files will be added directly to the container and written to disk.</source>
        <translation>Το stowbox στο οποίο θέλετε να προσθέσετε αρχεία είναι διαιρεμένο σε τμήματα. Τα αρχεία θα προστεθούν απευθείας στο κοντέινερ και θα γραφτούν στον δίσκο.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="90"/>
        <location filename="../../src/window/MainWindowFileList.cpp" line="216"/>
        <source>The operation will take some time. Continue?</source>
        <translation>Η λειτουργία θα διαρκέσει κάποιο χρόνο. Συνέχεια;</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="91"/>
        <source>Adding files</source>
        <translation>Προσθήκη αρχείων</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="97"/>
        <source>Scanning files in a directory...</source>
        <translation>Σάρωση αρχείων σε φάκελο...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="97"/>
        <source>File preparation</source>
        <translation>Προετοιμασία αρχείων</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="109"/>
        <location filename="../../src/window/MainWindowFileList.cpp" line="120"/>
        <source>Failed to add...</source>
        <translation>Η προσθήκη απέτυχε...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="110"/>
        <source>Failed to add the following paths</source>
        <translation>Δεν ήταν δυνατή η προσθήκη των παρακάτω διαδρομών</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="122"/>
        <source>Failed to add the following items</source>
        <translation>Δεν ήταν δυνατή η προσθήκη των παρακάτω στοιχείων</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="146"/>
        <source>New files will be append to %1.%2.&lt;br&gt;Continue?</source>
        <translation>Τα νέα αρχεία θα προσαρτηθούν στο %1.%2.&lt;br&gt;Συνέχεια;</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="148"/>
        <source>Some files will be removed from %1.%2.&lt;br&gt;Continue?</source>
        <translation>Ορισμένα αρχεία θα αφαιρεθούν από το %1.%2.&lt;br&gt;Συνέχεια;</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="150"/>
        <source>The changes made will be written to %1.%2.&lt;br&gt;Continue?</source>
        <translation>Οι αλλαγές που έγιναν θα γραφτούν στο %1.%2.&lt;br&gt;Συνέχεια;</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="154"/>
        <location filename="../../src/window/MainWindowFileList.cpp" line="175"/>
        <source>Save stowbox...</source>
        <translation>Αποθήκευση stowbox...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="187"/>
        <source>Save stowbox error!</source>
        <translation>Σφάλμα αποθήκευσης stowbox!</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="188"/>
        <source>Can&apos;t save stowbox. Path: 
%1</source>
        <translation>Δεν είναι δυνατή η αποθήκευση του stowbox. Διαδρομή: 
%1</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="214"/>
        <source>The stowbox from which you want to delete files is divided into parts. Files will be deleted directly from the container and written to disk.</source>
        <translation>Το stowbox από το οποίο θέλετε να διαγράψετε αρχεία είναι διαιρεμένο σε τμήματα. Τα αρχεία θα διαγραφούν απευθείας από το κοντέινερ και θα γραφτούν στον δίσκο.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="217"/>
        <source>Deleting files</source>
        <translation>Διαγραφή αρχείων</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="230"/>
        <source>Delete...</source>
        <translation>Διαγραφή...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="232"/>
        <source>The following items will be removed:</source>
        <translation>Τα παρακάτω στοιχεία θα αφαιρεθούν:</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="242"/>
        <source>Delete files...</source>
        <translation>Διαγραφή αρχείων...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="253"/>
        <source>Failed to delete...</source>
        <translation>Η διαγραφή απέτυχε...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="254"/>
        <source>Failed to remove the following items</source>
        <translation>Δεν ήταν δυνατή η αφαίρεση των παρακάτω στοιχείων</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="38"/>
        <source>Failed to unpack files...</source>
        <translation>Δεν ήταν δυνατή η εξαγωγή των αρχείων...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="39"/>
        <source>Failed to unpack the following files</source>
        <translation>Δεν ήταν δυνατή η εξαγωγή των παρακάτω αρχείων</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="37"/>
        <source>The extraction was cancelled. These items were not extracted</source>
        <translation>Η εξαγωγή ακυρώθηκε. Αυτά τα στοιχεία δεν εξήχθησαν</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="67"/>
        <source>Diagnostic...</source>
        <translation>Διαγνωστικός έλεγχος...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="74"/>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="78"/>
        <source>Diagnostic</source>
        <translation>Διαγνωστικός έλεγχος</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="74"/>
        <source>Diagnostic process completed successfully!</source>
        <translation>Ο διαγνωστικός έλεγχος ολοκληρώθηκε με επιτυχία!</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="79"/>
        <source>Errors were detected during the diagnostic process.</source>
        <translation>Εντοπίστηκαν σφάλματα κατά τον διαγνωστικό έλεγχο.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="85"/>
        <source>Rebuild indexes</source>
        <translation>Ανακατασκευή ευρετηρίων</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="86"/>
        <source>During the process of rebuilding indexes, the Stowbox will be rewritten on disk</source>
        <translation>Κατά την ανακατασκευή των ευρετηρίων, το stowbox θα ξαναγραφτεί στον δίσκο</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="87"/>
        <source>The process may take a long time. Continue?</source>
        <translation>Η διαδικασία μπορεί να διαρκέσει πολύ. Συνέχεια;</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="91"/>
        <source>Rebuild indexes...</source>
        <translation>Ανακατασκευή ευρετηρίων...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="98"/>
        <source>Rebuild indexes process completed successfully!</source>
        <translation>Η ανακατασκευή των ευρετηρίων ολοκληρώθηκε με επιτυχία!</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="102"/>
        <source>Errors were detected during the rebuilding indexes.</source>
        <translation>Εντοπίστηκαν σφάλματα κατά την ανακατασκευή των ευρετηρίων.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="25"/>
        <source>Are you sure you want to reset all changes and open %1?</source>
        <translation>Θέλετε σίγουρα να απορρίψετε όλες τις αλλαγές και να ανοίξετε το %1;</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="27"/>
        <source>Are you sure you want to close the stowbox and open %1?</source>
        <translation>Θέλετε σίγουρα να κλείσετε το stowbox και να ανοίξετε το %1;</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="29"/>
        <source>New</source>
        <translation>Νέο</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="38"/>
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="38"/>
        <source>Enter password:</source>
        <translation>Εισαγάγετε κωδικό πρόσβασης:</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="45"/>
        <source>Loading stowbox...</source>
        <translation>Φόρτωση stowbox...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="71"/>
        <source>This stowbox was created by an older application version</source>
        <translation>Αυτό το stowbox δημιουργήθηκε με παλαιότερη έκδοση της εφαρμογής</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="72"/>
        <source>The container format of previous versions is not supported: create a new archive with this version. The exact reason is in the log.</source>
        <translation>Η μορφή κοντέινερ των προηγούμενων εκδόσεων δεν υποστηρίζεται: δημιουργήστε νέο αρχείο συμπίεσης με αυτή την έκδοση. Η ακριβής αιτία υπάρχει στο αρχείο καταγραφής.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="75"/>
        <source>Read stowbox error</source>
        <translation>Σφάλμα ανάγνωσης stowbox</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="76"/>
        <source>Can&apos;t read stowbox: 
%1</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του stowbox: 
%1</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="77"/>
        <source>Possible reasons: a wrong password, a damaged container, or a container written by a newer library version — the latter happens when the shell is rolled back to an older build, and updating the application opens it again. The exact reason is in the log.</source>
        <translation>Πιθανές αιτίες: λάθος κωδικός πρόσβασης, κατεστραμμένο κοντέινερ ή κοντέινερ γραμμένο από νεότερη έκδοση της βιβλιοθήκης — το τελευταίο συμβαίνει όταν το πρόγραμμα επαναφέρεται σε παλαιότερη έκδοση, και η ενημέρωση της εφαρμογής το ανοίγει ξανά. Η ακριβής αιτία υπάρχει στο αρχείο καταγραφής.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="94"/>
        <source>Enter password again</source>
        <translation>Εισαγωγή κωδικού ξανά</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowCreate.cpp" line="71"/>
        <source>Create stowbox...</source>
        <translation>Δημιουργία stowbox...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowCreate.cpp" line="88"/>
        <source>Create stowbox error!</source>
        <translation>Σφάλμα δημιουργίας stowbox!</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowCreate.cpp" line="89"/>
        <source>Can&apos;t create stowbox. Path: 
%1</source>
        <translation>Δεν είναι δυνατή η δημιουργία του stowbox. Διαδρομή: 
%1</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowCreate.cpp" line="97"/>
        <source>A file named
%1
appeared while the stowbox was being written and was left as it is. The stowbox was not created and nothing was replaced. To create it, add its files again and choose another name.</source>
        <translation>Ένα αρχείο με όνομα
%1
εμφανίστηκε ενώ γραφόταν το stowbox και αφέθηκε ως έχει. Το stowbox δεν δημιουργήθηκε και τίποτα δεν αντικαταστάθηκε. Για να το δημιουργήσετε, προσθέστε ξανά τα αρχεία του και επιλέξτε άλλο όνομα.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="39"/>
        <source>Archive parts are missing</source>
        <translation>Λείπουν τμήματα του αρχείου συμπίεσης</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp"/>
        <source>Archive parts belong to another container</source>
        <translation>Τμήματα του αρχείου συμπίεσης ανήκουν σε άλλο κοντέινερ</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp"/>
        <source>Extraction was not started: the files of parts %1 next to the container belong to another container. Put this container&apos;s own parts in their place and repeat the extraction.</source>
        <translation>Η εξαγωγή δεν ξεκίνησε: τα αρχεία των τμημάτων %1 δίπλα στο κοντέινερ ανήκουν σε άλλο κοντέινερ. Τοποθετήστε στη θέση τους τα δικά του τμήματα αυτού του κοντέινερ και επαναλάβετε την εξαγωγή.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp"/>
        <source>Extraction was not started: parts %1 are missing, and the files of parts %2 next to the container belong to another container. Put this container&apos;s own parts next to it and repeat the extraction.</source>
        <translation>Η εξαγωγή δεν ξεκίνησε: λείπουν τα τμήματα %1 και τα αρχεία των τμημάτων %2 δίπλα στο κοντέινερ ανήκουν σε άλλο κοντέινερ. Τοποθετήστε τα δικά του τμήματα αυτού του κοντέινερ δίπλα του και επαναλάβετε την εξαγωγή.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="40"/>
        <source>Extraction was not started: parts %1 are missing. Put them next to the container and repeat the extraction.</source>
        <translation>Η εξαγωγή δεν ξεκίνησε: λείπουν τα τμήματα %1. Τοποθετήστε τα δίπλα στο κοντέινερ και επαναλάβετε την εξαγωγή.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="49"/>
        <source>Extraction options</source>
        <translation>Επιλογές εξαγωγής</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="51"/>
        <source>Delete parts after extraction</source>
        <translation>Διαγραφή τμημάτων μετά την εξαγωγή</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="54"/>
        <source>A part is deleted when all its data has been extracted; the archive tree and sizes do not change. Repeating the extraction of the same files will require the original parts: the operation cannot be undone.</source>
        <translation>Ένα τμήμα διαγράφεται μόλις εξαχθούν όλα τα δεδομένα του· το δέντρο και τα μεγέθη του αρχείου συμπίεσης δεν αλλάζουν. Για να εξαχθούν ξανά τα ίδια αρχεία θα χρειαστούν τα αρχικά τμήματα: η ενέργεια δεν αναιρείται.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="73"/>
        <source>Extract stowbox to...</source>
        <translation>Εξαγωγή stowbox σε...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="90"/>
        <source>Continue the interrupted extraction?</source>
        <translation>Να συνεχιστεί η εξαγωγή που διακόπηκε;</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="91"/>
        <source>Extraction was interrupted previously: %1% (%2 of %3 records, %4 of %5).</source>
        <translation>Η εξαγωγή είχε διακοπεί προηγουμένως: %1% (%2 από %3 εγγραφές, %4 από %5).</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="96"/>
        <source>Continue</source>
        <translation>Συνέχεια</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="97"/>
        <source>Start over</source>
        <translation>Από την αρχή</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="116"/>
        <source>Extract stowbox...</source>
        <translation>Εξαγωγή stowbox...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="128"/>
        <source>Unpack stowbox error!</source>
        <translation>Σφάλμα αποσυμπίεσης stowbox!</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="129"/>
        <source>Can&apos;t unpack stowbox. Path: 
%1</source>
        <translation>Δεν είναι δυνατή η αποσυμπίεση του stowbox. Διαδρομή: 
%1</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="136"/>
        <source>Extract file(s) to...</source>
        <translation>Εξαγωγή αρχείου(-ων) σε...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindow.cpp"/>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindow.cpp"/>
        <source>Are you sure you want to reset all changes and exit?</source>
        <translation>Θέλετε σίγουρα να απορρίψετε όλες τις αλλαγές και να βγείτε;</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindow.cpp"/>
        <source>Are you sure you want to discard the unsaved changes and exit?</source>
        <translation>Θέλετε σίγουρα να απορρίψετε τις μη αποθηκευμένες αλλαγές και να βγείτε;</translation>
    </message>
</context>
<context>
    <name>MediaView</name>
    <message>
        <location filename="../../src/preview/MediaAudioPage.cpp" line="87"/>
        <source>Vinyl</source>
        <translation>Βινύλιο</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaAudioPage.cpp" line="88"/>
        <source>Particles</source>
        <translation>Σωματίδια</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaAudioPage.cpp" line="89"/>
        <source>Radial spectrum</source>
        <translation>Ακτινικό φάσμα</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaAudioPage.cpp" line="90"/>
        <source>Oscilloscope</source>
        <translation>Παλμογράφος</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaAudioPage.cpp" line="91"/>
        <source>No animation</source>
        <translation>Χωρίς κίνηση</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaView.cpp" line="161"/>
        <source>Previous file</source>
        <translation>Προηγούμενο αρχείο</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaView.cpp" line="162"/>
        <source>Play/Pause</source>
        <translation>Αναπαραγωγή/Παύση</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaView.cpp" line="163"/>
        <source>Next file</source>
        <translation>Επόμενο αρχείο</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaView.cpp" line="182"/>
        <source>Position</source>
        <translation>Θέση</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaView.cpp" line="192"/>
        <source>Mute</source>
        <translation>Σίγαση</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaView.cpp" line="199"/>
        <source>Volume</source>
        <translation>Ένταση</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaView.cpp" line="201"/>
        <source>Fullscreen</source>
        <translation>Πλήρης οθόνη</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaViewPlayback.cpp" line="46"/>
        <location filename="../../src/preview/MediaViewPlayback.cpp" line="106"/>
        <source>File is not available.</source>
        <translation>Το αρχείο δεν είναι διαθέσιμο.</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaViewPlayback.cpp" line="57"/>
        <source>File could not be read.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση του αρχείου.</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaViewPlayback.cpp"/>
        <source>File is empty.</source>
        <translation>Το αρχείο είναι κενό.</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaViewPlayback.cpp" line="122"/>
        <source>Media player</source>
        <translation>Πρόγραμμα αναπαραγωγής πολυμέσων</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaViewPlayback.cpp" line="192"/>
        <source>Unable to play media.</source>
        <translation>Δεν είναι δυνατή η αναπαραγωγή του πολυμέσου.</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaViewPlayback.cpp"/>
        <source>This video cannot be shown: this computer has no decoder for its %1 pictures. Only its sound is played.</source>
        <translation>Αυτό το βίντεο δεν μπορεί να εμφανιστεί: αυτός ο υπολογιστής δεν έχει αποκωδικοποιητή για την εικόνα του σε %1. Αναπαράγεται μόνο ο ήχος του.</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaViewPlayback.cpp"/>
        <source>The file ends at %1 of %2: the rest of its data is missing.</source>
        <translation>Το αρχείο τελειώνει στο %1 από %2: τα υπόλοιπα δεδομένα του λείπουν.</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaViewPlayback.cpp"/>
        <source>The file ends early: the rest of its data is missing.</source>
        <translation>Το αρχείο τελειώνει πρόωρα: τα υπόλοιπα δεδομένα του λείπουν.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <location filename="../../src/window/MenuBar.cpp" line="65"/>
        <source>File</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <location filename="../../src/window/MenuBar.cpp" line="66"/>
        <source>Commands</source>
        <translation>Εντολές</translation>
    </message>
    <message>
        <location filename="../../src/window/MenuBar.cpp" line="67"/>
        <source>Parameters</source>
        <translation>Παράμετροι</translation>
    </message>
    <message>
        <location filename="../../src/window/MenuBar.cpp" line="68"/>
        <source>Reference</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <location filename="../../src/window/MenuBar.cpp" line="69"/>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <location filename="../../src/window/MenuBar.cpp" line="70"/>
        <source>Theme</source>
        <translation>Θέμα</translation>
    </message>
</context>
<context>
    <name>OpenWithDialog</name>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="71"/>
        <source>Open with</source>
        <translation>Άνοιγμα με</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="90"/>
        <source>Unknown file</source>
        <translation>Άγνωστο αρχείο</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="93"/>
        <source>This file type is not recognized. Choose how to open it.</source>
        <translation>Αυτός ο τύπος αρχείου δεν αναγνωρίζεται. Επιλέξτε πώς θα ανοίξει.</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="109"/>
        <source>Text viewer</source>
        <translation>Προβολή κειμένου</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="109"/>
        <source>Open as plain text</source>
        <translation>Άνοιγμα ως απλό κείμενο</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="110"/>
        <source>Image viewer</source>
        <translation>Προβολή εικόνων</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="110"/>
        <source>Open as an image</source>
        <translation>Άνοιγμα ως εικόνα</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="111"/>
        <source>Media player</source>
        <translation>Πρόγραμμα αναπαραγωγής πολυμέσων</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="111"/>
        <source>Open as audio/video</source>
        <translation>Άνοιγμα ως ήχος/βίντεο</translation>
    </message>
</context>
<context>
    <name>ProgressBarDialog</name>
    <message>
        <location filename="../../src/window/ProgressBarBuffers.cpp" line="43"/>
        <source>read</source>
        <translation>ανάγνωση</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarBuffers.cpp" line="43"/>
        <source>write</source>
        <translation>εγγραφή</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarBuffers.cpp" line="45"/>
        <source>Buffer: %1 %2</source>
        <translation>Προσωρινή μνήμη: %1 %2</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarBuffers.cpp" line="47"/>
        <source>Max: %1</source>
        <translation>Μέγ.: %1</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="175"/>
        <source>Processed: %1</source>
        <translation>Επεξεργάστηκαν: %1</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="179"/>
        <source>Speed: %1/s</source>
        <translation>Ταχύτητα: %1/s</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="183"/>
        <source>Ratio: %1%</source>
        <translation>Λόγος: %1%</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="195"/>
        <source>Attention !!!</source>
        <translation>Προσοχή!!!</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="196"/>
        <source>Do you really want to cancel? &lt;br&gt;All operations will be interrupted!</source>
        <translation>Θέλετε πραγματικά να ακυρώσετε; &lt;br&gt;Όλες οι λειτουργίες θα διακοπούν!</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="214"/>
        <source>Interrupted...</source>
        <translation>Διακόπηκε...</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="70"/>
        <source>seconds</source>
        <translation>δευτερόλεπτα</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="70"/>
        <source>minutes</source>
        <translation>λεπτά</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="71"/>
        <source>days</source>
        <translation>ημέρες</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="71"/>
        <source>hours</source>
        <translation>ώρες</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="72"/>
        <source>months</source>
        <translation>μήνες</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="72"/>
        <source>years</source>
        <translation>έτη</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="73"/>
        <source>second</source>
        <translation>δευτερόλεπτο</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="73"/>
        <source>minute</source>
        <translation>λεπτό</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="74"/>
        <source>hour</source>
        <translation>ώρα</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="74"/>
        <source>day</source>
        <translation>ημέρα</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="75"/>
        <source>month</source>
        <translation>μήνας</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="75"/>
        <source>year</source>
        <translation>έτος</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>%1 is already in the stowbox, so it was not added again. Rename the file, or delete the stored one first.</source>
        <translation>Το %1 υπάρχει ήδη στο stowbox, οπότε δεν προστέθηκε ξανά. Μετονομάστε το αρχείο ή διαγράψτε πρώτα το αποθηκευμένο.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>Another program moved the destination %1 while the files were extracted: the extracted files are all in %2.</source>
        <translation>Ένα άλλο πρόγραμμα μετακίνησε τον προορισμό %1 κατά την εξαγωγή των αρχείων: όλα τα αρχεία που εξήχθησαν βρίσκονται στο %2.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>%1 is a folder an earlier extraction left behind. It may hold files that extraction was replacing: look into it, keep what is yours, then delete it.</source>
        <translation>Το %1 είναι φάκελος που άφησε πίσω μια προηγούμενη εξαγωγή. Μπορεί να περιέχει αρχεία που αντικαθιστούσε εκείνη η εξαγωγή: ελέγξτε τον, κρατήστε ό,τι είναι δικό σας και, στη συνέχεια, διαγράψτε τον.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>You may not write there, so nothing could be written. Choose a folder you may write to.</source>
        <translation>Δεν έχετε δικαίωμα εγγραφής εκεί, οπότε δεν ήταν δυνατό να γραφτεί τίποτα. Επιλέξτε έναν φάκελο στον οποίο έχετε δικαίωμα εγγραφής.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>The disk is full, so not everything could be written. Free some space on it, or choose a folder on another disk.</source>
        <translation>Ο δίσκος είναι γεμάτος, οπότε δεν ήταν δυνατό να γραφτούν όλα. Ελευθερώστε χώρο σε αυτόν ή επιλέξτε έναν φάκελο σε άλλο δίσκο.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>The disk can only be read, so nothing could be written to it. Choose a folder on another disk.</source>
        <translation>Ο δίσκος είναι μόνο για ανάγνωση, οπότε δεν ήταν δυνατό να γραφτεί τίποτα σε αυτόν. Επιλέξτε έναν φάκελο σε άλλο δίσκο.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>%1 is a folder that is not empty, so the item of that name was not put in its place. Move or rename the folder, then extract again.</source>
        <translation>Το %1 είναι φάκελος που δεν είναι κενός, οπότε το στοιχείο με αυτό το όνομα δεν τοποθετήθηκε στη θέση του. Μετακινήστε ή μετονομάστε τον φάκελο και, στη συνέχεια, κάντε ξανά εξαγωγή.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>The stowbox file is missing: it was deleted or moved after it was opened. Put it back, or open it where it is now.</source>
        <translation>Το αρχείο του stowbox λείπει: διαγράφηκε ή μετακινήθηκε αφότου ανοίχτηκε. Επαναφέρετέ το στη θέση του ή ανοίξτε το από εκεί όπου βρίσκεται τώρα.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>The stowbox was changed by another program since it was opened, so its files cannot be read from it. Open it again.</source>
        <translation>Το stowbox άλλαξε από άλλο πρόγραμμα αφότου ανοίχτηκε, οπότε δεν είναι δυνατή η ανάγνωση των αρχείων του από αυτό. Ανοίξτε το ξανά.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>Another program is saving this stowbox right now, so nothing was written. Try again when it has finished.</source>
        <translation>Ένα άλλο πρόγραμμα αποθηκεύει αυτή τη στιγμή αυτό το stowbox, οπότε δεν γράφτηκε τίποτα. Δοκιμάστε ξανά όταν ολοκληρωθεί.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>Another program is reading this stowbox right now, so nothing was written. Save again once that program has closed it.</source>
        <translation>Ένα άλλο πρόγραμμα διαβάζει αυτή τη στιγμή αυτό το stowbox, οπότε δεν γράφτηκε τίποτα. Αποθηκεύστε ξανά μόλις εκείνο το πρόγραμμα το κλείσει.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp" line="31"/>
        <source>The stowbox was changed by another program since it was opened, so nothing was written. Open it again before saving changes to it.</source>
        <translation>Το stowbox άλλαξε από άλλο πρόγραμμα αφότου ανοίχτηκε, οπότε δεν γράφτηκε τίποτα. Ανοίξτε το ξανά πριν αποθηκεύσετε αλλαγές σε αυτό.</translation>
    </message>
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
        <location filename="../../src/core/UiHelpersName.cpp" line="17"/>
        <source>The name cannot be empty.</source>
        <translation>Το όνομα δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersName.cpp" line="19"/>
        <source>The name &quot;%1&quot; is not allowed.</source>
        <translation>Το όνομα «%1» δεν επιτρέπεται.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersName.cpp" line="23"/>
        <source>The character &quot;%1&quot; is not allowed in the name.</source>
        <translation>Ο χαρακτήρας «%1» δεν επιτρέπεται στο όνομα.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersName.cpp" line="31"/>
        <source>The name is too long: %1 bytes in UTF-8, at most %2 are allowed.</source>
        <translation>Το όνομα είναι πολύ μεγάλο: %1 byte σε UTF-8, επιτρέπονται το πολύ %2.</translation>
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
    <message>
        <location filename="../../src/preview/OpenPreview.cpp" line="54"/>
        <source>The file %1 is large: %2.</source>
        <translation>Το αρχείο %1 είναι μεγάλο: %2.</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenPreview.cpp" line="56"/>
        <source>Opening it takes at least %1 of memory. Continue?</source>
        <translation>Το άνοιγμά του απαιτεί τουλάχιστον %1 μνήμης. Συνέχεια;</translation>
    </message>
    <message>
        <location filename="../../src/window/LogModel.cpp" line="24"/>
        <location filename="../../src/window/LogViewerDialog.cpp" line="58"/>
        <source>INFO</source>
        <translation>ΠΛΗΡΟΦΟΡΙΑ</translation>
    </message>
    <message>
        <location filename="../../src/window/LogModel.cpp" line="25"/>
        <location filename="../../src/window/LogViewerDialog.cpp" line="59"/>
        <source>WARNING</source>
        <translation>ΠΡΟΕΙΔΟΠΟΙΗΣΗ</translation>
    </message>
    <message>
        <location filename="../../src/window/LogModel.cpp" line="26"/>
        <location filename="../../src/window/LogViewerDialog.cpp" line="60"/>
        <source>ERROR</source>
        <translation>ΣΦΑΛΜΑ</translation>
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
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <location filename="../../src/browser/FilesModel.cpp" line="295"/>
        <source>Show more...</source>
        <translation>Περισσότερα...</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenPreview.cpp" line="58"/>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="198"/>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenPreview.cpp" line="59"/>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="199"/>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="160"/>
        <source>More details...</source>
        <translation>Περισσότερες λεπτομέρειες...</translation>
    </message>
</context>
<context>
    <name>SearchFilesModel</name>
    <message>
        <location filename="../../src/browser/SearchFilesModel.cpp" line="46"/>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <location filename="../../src/browser/SearchFilesModel.cpp" line="46"/>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <location filename="../../src/browser/SearchFilesModel.cpp" line="46"/>
        <source>Modified</source>
        <translation>Τροποποίηση</translation>
    </message>
</context>
<context>
    <name>SearchLine</name>
    <message>
        <location filename="../../src/window/SearchLine.cpp" line="14"/>
        <source>Srearch...</source>
        <translation>Αναζήτηση...</translation>
    </message>
</context>
<context>
    <name>SetPasswordDialog</name>
    <message>
        <location filename="../../src/dialogs/SetPasswordDialog.cpp" line="35"/>
        <source>Setting encryption options</source>
        <translation>Ρύθμιση επιλογών κρυπτογράφησης</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SetPasswordDialog.cpp" line="50"/>
        <source>Password mismatch!</source>
        <translation>Οι κωδικοί πρόσβασης δεν ταιριάζουν!</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SetPasswordDialog.cpp" line="57"/>
        <source>Password:</source>
        <translation>Κωδικός πρόσβασης:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SetPasswordDialog.cpp" line="58"/>
        <source>Confirm password:</source>
        <translation>Επιβεβαίωση κωδικού:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SetPasswordDialog.cpp" line="60"/>
        <source>Show password</source>
        <translation>Εμφάνιση κωδικού πρόσβασης</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SetPasswordDialog.cpp" line="70"/>
        <source>Encryption size:</source>
        <translation>Μέγεθος κρυπτογράφησης:</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="24"/>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="31"/>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="98"/>
        <source>Author</source>
        <translation>Συντάκτης</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="32"/>
        <source>Stowbox</source>
        <translation>Stowbox</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="50"/>
        <source>The part size is too small</source>
        <translation>Το μέγεθος τμήματος είναι πολύ μικρό</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="52"/>
        <source>A part must hold at least 1 Mb. Choose a larger default part size, or 0 to create stowboxes without parts.</source>
        <translation>Ένα τμήμα πρέπει να χωράει τουλάχιστον 1 MB. Επιλέξτε μεγαλύτερο προεπιλεγμένο μέγεθος τμήματος ή 0 για δημιουργία stowbox χωρίς τμήματα.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="77"/>
        <source>Reset to default</source>
        <translation>Επαναφορά προεπιλογών</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="77"/>
        <source>Reset settings to default?</source>
        <translation>Επαναφορά των ρυθμίσεων στις προεπιλογές;</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="79"/>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="80"/>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="103"/>
        <source>Attention!</source>
        <translation>Προσοχή!</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="104"/>
        <source>Changing the settings in this window may break the stowbox during creation. When changing these parameters, you must understand why you are doing this and what result you want to get.&lt;br&gt;If unsuccessful, you can return to the default settings by clicking the appropriate button.</source>
        <translation>Η αλλαγή των ρυθμίσεων σε αυτό το παράθυρο μπορεί να χαλάσει το stowbox κατά τη δημιουργία του. Όταν αλλάζετε αυτές τις παραμέτρους, πρέπει να καταλαβαίνετε γιατί το κάνετε και ποιο αποτέλεσμα θέλετε να πετύχετε.&lt;br&gt;Σε περίπτωση αποτυχίας, μπορείτε να επιστρέψετε στις προεπιλεγμένες ρυθμίσεις με το αντίστοιχο κουμπί.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="111"/>
        <source>Don&apos;t show again</source>
        <translation>Να μην εμφανιστεί ξανά</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="86"/>
        <source>Stowbox author details</source>
        <translation>Στοιχεία συντάκτη του stowbox</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="88"/>
        <source>Enter your name</source>
        <translation>Εισαγάγετε το όνομά σας</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="90"/>
        <source>Enter copyright</source>
        <translation>Εισαγάγετε τα πνευματικά δικαιώματα</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="99"/>
        <source>Copyright</source>
        <translation>Πνευματικά δικαιώματα</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="100"/>
        <source>Contacts</source>
        <translation>Επαφές</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="101"/>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="112"/>
        <source>Stowbox settings</source>
        <translation>Ρυθμίσεις stowbox</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="114"/>
        <source>Enable memory optimization</source>
        <translation>Ενεργοποίηση βελτιστοποίησης μνήμης</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="120"/>
        <source>Default compression method:</source>
        <translation>Προεπιλεγμένη μέθοδος συμπίεσης:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="130"/>
        <source>Split into parts by default:</source>
        <translation>Διαίρεση σε τμήματα από προεπιλογή:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="131"/>
        <source>Maximum stowbox size:</source>
        <translation>Μέγιστο μέγεθος stowbox:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="132"/>
        <source>Minimum size of one block:</source>
        <translation>Ελάχιστο μέγεθος ενός μπλοκ:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="133"/>
        <source>Maximum size of one block:</source>
        <translation>Μέγιστο μέγεθος ενός μπλοκ:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="134"/>
        <source>Maximum cache size:</source>
        <translation>Μέγιστο μέγεθος προσωρινής μνήμης:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="145"/>
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
</context>
<context>
    <name>SupportUsDialog</name>
    <message>
        <location filename="../../src/dialogs/SupportUsDialog.cpp" line="54"/>
        <source>Support us</source>
        <translation>Υποστηρίξτε μας</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SupportUsDialog.cpp" line="63"/>
        <source>Support our project</source>
        <translation>Υποστηρίξτε το έργο μας</translation>
    </message>
</context>
<context>
    <name>TextView</name>
    <message>
        <location filename="../../src/preview/SyntaxModeSelector.cpp" line="65"/>
        <source>Select Language Mode</source>
        <translation>Επιλογή λειτουργίας γλώσσας</translation>
    </message>
    <message>
        <location filename="../../src/preview/SyntaxModeSelector.cpp" line="79"/>
        <source>No matching languages</source>
        <translation>Δεν βρέθηκαν αντίστοιχες γλώσσες</translation>
    </message>
    <message>
        <location filename="../../src/preview/SyntaxModeSelector.cpp" line="97"/>
        <location filename="../../src/preview/SyntaxModeSelector.cpp" line="123"/>
        <location filename="../../src/preview/TextView.cpp" line="159"/>
        <location filename="../../src/preview/TextView.cpp" line="160"/>
        <source>Plain Text</source>
        <translation>Απλό κείμενο</translation>
    </message>
    <message>
        <location filename="../../src/preview/SyntaxModeSelector.cpp" line="133"/>
        <location filename="../../src/preview/TextView.cpp" line="160"/>
        <source>Syntax highlighting: %1</source>
        <translation>Επισήμανση σύνταξης: %1</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="57"/>
        <source>Find</source>
        <translation>Εύρεση</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="64"/>
        <source>Match Case (%1)</source>
        <translation>Διάκριση πεζών-κεφαλαίων (%1)</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="66"/>
        <source>Match Whole Word (%1)</source>
        <translation>Μόνο ολόκληρες λέξεις (%1)</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="68"/>
        <source>Use Regular Expression (%1)</source>
        <translation>Χρήση κανονικής έκφρασης (%1)</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="83"/>
        <source>Previous Match (%1)</source>
        <translation>Προηγούμενο αποτέλεσμα (%1)</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="86"/>
        <source>Next Match (%1)</source>
        <translation>Επόμενο αποτέλεσμα (%1)</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="89"/>
        <source>Close (%1)</source>
        <translation>Κλείσιμο (%1)</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="207"/>
        <source>Invalid pattern</source>
        <translation>Μη έγκυρο μοτίβο</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="210"/>
        <source>No results</source>
        <translation>Κανένα αποτέλεσμα</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="212"/>
        <source>%1 of %2+</source>
        <translation>%1 από %2+</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="212"/>
        <source>%1 of %2</source>
        <translation>%1 από %2</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextView.cpp" line="127"/>
        <source>File list</source>
        <translation>Λίστα αρχείων</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextView.cpp" line="143"/>
        <source>Word Wrap (%1)</source>
        <translation>Αναδίπλωση λέξεων (%1)</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextView.cpp" line="151"/>
        <source>Find (%1)</source>
        <translation>Εύρεση (%1)</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextView.cpp" line="209"/>
        <source>Text viewer</source>
        <translation>Προβολή κειμένου</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextViewLoad.cpp" line="65"/>
        <location filename="../../src/preview/TextViewLoad.cpp" line="77"/>
        <location filename="../../src/preview/TextViewLoad.cpp" line="88"/>
        <source>File is not available.</source>
        <translation>Το αρχείο δεν είναι διαθέσιμο.</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextViewLoad.cpp" line="52"/>
        <source>There is not enough memory to show this file: opening it takes at least %1.</source>
        <translation>Δεν υπάρχει αρκετή μνήμη για την εμφάνιση αυτού του αρχείου: το άνοιγμά του απαιτεί τουλάχιστον %1.</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextViewLoad.cpp" line="77"/>
        <location filename="../../src/preview/TextViewLoad.cpp" line="88"/>
        <source>File could not be read.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση του αρχείου.</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextViewLoad.cpp" line="81"/>
        <source>File is empty.</source>
        <translation>Το αρχείο είναι κενό.</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextViewLoad.cpp" line="112"/>
        <source>The whole file is loaded into memory: %1.</source>
        <translation>Ολόκληρο το αρχείο φορτώνεται στη μνήμη: %1.</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextViewSidePanel.cpp" line="109"/>
        <source>%1, modified %2</source>
        <translation>%1, τροποποίηση %2</translation>
    </message>
</context>
<context>
    <name>UpdateNodesDialog</name>
    <message>
        <location filename="../../src/browser/UpdateNodesDialog.cpp" line="27"/>
        <source>Changes made</source>
        <translation>Αλλαγές που έγιναν</translation>
    </message>
</context>
<context>
    <name>UpdateNodesModel</name>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="58"/>
        <source>Action</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="59"/>
        <source>Item</source>
        <translation>Στοιχείο</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="60"/>
        <source>Target path</source>
        <translation>Διαδρομή προορισμού</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="61"/>
        <source>Source path</source>
        <translation>Διαδρομή προέλευσης</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="81"/>
        <source>Added</source>
        <translation>Προστέθηκε</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="82"/>
        <source>Removed</source>
        <translation>Αφαιρέθηκε</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="83"/>
        <source>Moved</source>
        <translation>Μετακινήθηκε</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="84"/>
        <source>Renamed</source>
        <translation>Μετονομάστηκε</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="85"/>
        <source>Link created</source>
        <translation>Δημιουργήθηκε σύνδεσμος</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="86"/>
        <source>Fold created</source>
        <translation>Δημιουργήθηκε φάκελος</translation>
    </message>
</context>
<context>
    <name>changelog</name>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="28"/>
        <source>Added container diagnostics</source>
        <translation>Προστέθηκε διάγνωση κοντέινερ</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="29"/>
        <source>Added a log display window</source>
        <translation>Προστέθηκε παράθυρο προβολής του αρχείου καταγραφής</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="30"/>
        <source>Improved application design</source>
        <translation>Βελτιώθηκε η εμφάνιση της εφαρμογής</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="32"/>
        <source>New tools have been added for working with containers. Now such possibilities are available in the container as moving elements, creating new directories, creating new links (shortcuts)</source>
        <translation>Προστέθηκαν νέα εργαλεία για την εργασία με κοντέινερ. Πλέον στο κοντέινερ είναι διαθέσιμες δυνατότητες όπως η μετακίνηση στοιχείων, η δημιουργία νέων φακέλων και η δημιουργία νέων συνδέσμων (συντομεύσεων)</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="36"/>
        <source>Improved interaction with the container file system</source>
        <translation>Βελτιώθηκε η αλληλεπίδραση με το σύστημα αρχείων του κοντέινερ</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="38"/>
        <source>Added project support window</source>
        <translation>Προστέθηκε παράθυρο υποστήριξης του έργου</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="39"/>
        <source>Fixed errors in the container file system display tree</source>
        <translation>Διορθώθηκαν σφάλματα στο δέντρο προβολής του συστήματος αρχείων του κοντέινερ</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="40"/>
        <source>Improved container operations progress dialog box</source>
        <translation>Βελτιώθηκε το παράθυρο προόδου των λειτουργιών του κοντέινερ</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="41"/>
        <source>Fixed some errors when working with the container</source>
        <translation>Διορθώθηκαν ορισμένα σφάλματα κατά την εργασία με το κοντέινερ</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="43"/>
        <source>Improved design of dialog boxes in the application</source>
        <translation>Βελτιώθηκε η εμφάνιση των παραθύρων διαλόγου της εφαρμογής</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="44"/>
        <source>Fixed some errors in working with containers</source>
        <translation>Διορθώθηκαν ορισμένα σφάλματα στην εργασία με κοντέινερ</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="45"/>
        <source>Added support for Snappy compression algorithm</source>
        <translation>Προστέθηκε υποστήριξη για τον αλγόριθμο συμπίεσης Snappy</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="46"/>
        <source>Added support for Linux OS</source>
        <translation>Προστέθηκε υποστήριξη για Linux</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="48"/>
        <source>Built-in preview for text and images on double-click</source>
        <translation>Ενσωματωμένη προεπισκόπηση κειμένου και εικόνων με διπλό κλικ</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="49"/>
        <source>Open-with dialog for unrecognized file types</source>
        <translation>Παράθυρο «Άνοιγμα με» για μη αναγνωρισμένους τύπους αρχείων</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="50"/>
        <source>Improved drag-and-drop on Windows and macOS</source>
        <translation>Βελτιωμένη μεταφορά και απόθεση σε Windows και macOS</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="51"/>
        <source>Updated Veltra integration</source>
        <translation>Ενημερωμένη ενσωμάτωση του Veltra</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="52"/>
        <source>Added more interface languages</source>
        <translation>Προστέθηκαν περισσότερες γλώσσες διεπαφής</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="54"/>
        <source>Syntax highlighting in the built-in text preview</source>
        <translation>Επισήμανση σύνταξης στην ενσωματωμένη προεπισκόπηση κειμένου</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="55"/>
        <source>Zoom and a control panel in the image preview</source>
        <translation>Μεγέθυνση και πίνακας ελέγχου στην προεπισκόπηση εικόνων</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="56"/>
        <source>Distinct icons for .sbx and .sbp files on Windows, macOS, and Linux</source>
        <translation>Ξεχωριστά εικονίδια για αρχεία .sbx και .sbp σε Windows, macOS και Linux</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="58"/>
        <source>Linux desktop integration for .sbx and .sbp files</source>
        <translation>Ενσωμάτωση των αρχείων .sbx και .sbp στην επιφάνεια εργασίας του Linux</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="59"/>
        <source>Fixed empty files when extracting a folder</source>
        <translation>Διορθώθηκαν τα κενά αρχεία κατά την εξαγωγή φακέλου</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="62"/>
        <source>Full-file preview with a confirmation for large files</source>
        <translation>Προεπισκόπηση ολόκληρου του αρχείου με επιβεβαίωση για μεγάλα αρχεία</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="63"/>
        <source>Video and audio are extracted to a temporary folder for preview, with progress</source>
        <translation>Το βίντεο και ο ήχος εξάγονται σε προσωρινό φάκελο για προεπισκόπηση, με ένδειξη προόδου</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="65"/>
        <source>Speed and compression ratio in the progress dialog</source>
        <translation>Ταχύτητα και λόγος συμπίεσης στο παράθυρο προόδου</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="66"/>
        <source>An unreadable container now lists the possible causes, offers the log and a password retry</source>
        <translation>Ένα μη αναγνώσιμο κοντέινερ αναφέρει πλέον τις πιθανές αιτίες και προσφέρει το αρχείο καταγραφής και νέα προσπάθεια κωδικού</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="68"/>
        <source>Read-only containers: modifying actions are disabled and the window title says so</source>
        <translation>Κοντέινερ μόνο για ανάγνωση: οι ενέργειες τροποποίησης είναι απενεργοποιημένες και ο τίτλος του παραθύρου το αναφέρει</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="70"/>
        <source>Invalid names and moving a folder into itself are rejected with a reason</source>
        <translation>Τα μη έγκυρα ονόματα και η μετακίνηση ενός φακέλου μέσα στον εαυτό του απορρίπτονται με αιτιολογία</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="72"/>
        <source>Search starts at three characters; results are capped with the true found count shown</source>
        <translation>Η αναζήτηση ξεκινά από τρεις χαρακτήρες· τα αποτελέσματα περιορίζονται και εμφανίζεται ο πραγματικός αριθμός ευρημάτων</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="74"/>
        <source>A query that is too short is reported as such instead of zero results</source>
        <translation>Ένα πολύ σύντομο ερώτημα αναφέρεται ως τέτοιο αντί για μηδέν αποτελέσματα</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="76"/>
        <source>Item dates now show the file modification time</source>
        <translation>Οι ημερομηνίες των στοιχείων δείχνουν πλέον την ώρα τροποποίησης του αρχείου</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="79"/>
        <source>macOS disk image and installer package for Apple Silicon</source>
        <translation>Εικόνα δίσκου macOS και πακέτο εγκατάστασης για Apple Silicon</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="80"/>
        <source>The console tool no longer crashes at startup on Apple Silicon</source>
        <translation>Το εργαλείο κονσόλας δεν κλείνει πλέον απροσδόκητα κατά την εκκίνηση σε Apple Silicon</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="81"/>
        <source>Binaries are built for macOS 13 instead of the version of the build machine</source>
        <translation>Τα εκτελέσιμα δημιουργούνται για macOS 13 αντί για την έκδοση του μηχανήματος μεταγλώττισης</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="83"/>
        <source>The macOS application ships with its own icon</source>
        <translation>Η εφαρμογή macOS συνοδεύεται από δικό της εικονίδιο</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="84"/>
        <source>The disk image shows the product artwork as its background</source>
        <translation>Η εικόνα δίσκου εμφανίζει το γραφικό του προϊόντος ως φόντο</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="85"/>
        <source>Extraction now opens the chosen folder instead of its parent</source>
        <translation>Η εξαγωγή ανοίγει πλέον τον επιλεγμένο φάκελο αντί για τον γονικό του</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="86"/>
        <source>On Linux the file manager finally opens after extraction</source>
        <translation>Στο Linux ο διαχειριστής αρχείων ανοίγει επιτέλους μετά την εξαγωγή</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="87"/>
        <source>Links in the file list wear a round alias badge, as in macOS Finder</source>
        <translation>Οι σύνδεσμοι στη λίστα αρχείων φέρουν στρογγυλό σήμα ψευδωνύμου, όπως στο Finder του macOS</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="88"/>
        <source>The splash screen group header reads ORVIK again</source>
        <translation>Η κεφαλίδα ομάδας της οθόνης εκκίνησης γράφει ξανά ORVIK</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="91"/>
        <source>Built-in audio and video player straight from the container, without extracting to disk</source>
        <translation>Ενσωματωμένη αναπαραγωγή ήχου και βίντεο απευθείας από το κοντέινερ, χωρίς εξαγωγή στον δίσκο</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="93"/>
        <source>Vinyl, particles, radial spectrum and oscilloscope — a selectable music visualizer</source>
        <translation>Βινύλιο, σωματίδια, ακτινικό φάσμα και παλμογράφος — επιλέξιμη οπτικοποίηση μουσικής</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="95"/>
        <source>Vault: a read-only container that forbids extraction while previewing from memory</source>
        <translation>Θησαυροφυλάκιο: κοντέινερ μόνο για ανάγνωση που απαγορεύει την εξαγωγή και επιτρέπει προεπισκόπηση από τη μνήμη</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="97"/>
        <source>Missing parts are listed by number instead of leaving a partial extraction</source>
        <translation>Τα τμήματα που λείπουν αναφέρονται κατά αριθμό αντί να μένει μερική εξαγωγή</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="99"/>
        <source>An interrupted extraction can be resumed or started over</source>
        <translation>Μια εξαγωγή που διακόπηκε μπορεί να συνεχιστεί ή να ξεκινήσει από την αρχή</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="100"/>
        <source>The &quot;Delete parts after extraction&quot; option releases freed parts</source>
        <translation>Η επιλογή «Διαγραφή τμημάτων μετά την εξαγωγή» αποδεσμεύει τα ήδη επεξεργασμένα τμήματα</translation>
    </message>
</context>
<context>
    <name>syntax::Definition</name>
    <message>
        <location filename="../../src/preview/syntax/Definition.cpp" line="20"/>
        <source>Sources</source>
        <translation>Πηγαίος κώδικας</translation>
    </message>
    <message>
        <location filename="../../src/preview/syntax/Definition.cpp" line="21"/>
        <source>Scripts</source>
        <translation>Σενάρια</translation>
    </message>
    <message>
        <location filename="../../src/preview/syntax/Definition.cpp" line="22"/>
        <source>Markup</source>
        <translation>Σήμανση</translation>
    </message>
    <message>
        <location filename="../../src/preview/syntax/Definition.cpp" line="23"/>
        <source>Configuration</source>
        <translation>Διαμόρφωση</translation>
    </message>
    <message>
        <location filename="../../src/preview/syntax/Definition.cpp" line="24"/>
        <source>Other</source>
        <translation>Άλλα</translation>
    </message>
</context>
<context>
    <name>PasswordEntry</name>
    <message>
        <location filename="../../src/dialogs/PasswordEntry.cpp"/>
        <source>White space cannot be part of a password.</source>
        <translation>Ο κωδικός πρόσβασης δεν μπορεί να περιέχει κενά.</translation>
    </message>
</context>
</TS>
