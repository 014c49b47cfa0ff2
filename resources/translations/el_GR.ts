<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="en_US">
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
        <translation>Το όνομα δεν μπορεί να είναι κενό.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersName.cpp" line="16"/>
        <source>The name &quot;%1&quot; is not allowed.</source>
        <translation>Το όνομα «%1» δεν επιτρέπεται.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersName.cpp" line="20"/>
        <source>The character &quot;%1&quot; is not allowed in the name.</source>
        <translation>Ο χαρακτήρας «%1» δεν επιτρέπεται στο όνομα.</translation>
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
</TS>
