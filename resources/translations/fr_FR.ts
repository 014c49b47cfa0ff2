<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <location filename="../../src/core/AppSettings.cpp" line="38"/>
        <source>B</source>
        <translation>o</translation>
    </message>
    <message>
        <location filename="../../src/core/AppSettings.cpp" line="39"/>
        <source>Kb</source>
        <translation>Ko</translation>
    </message>
    <message>
        <location filename="../../src/core/AppSettings.cpp" line="40"/>
        <source>Mb</source>
        <translation>Mo</translation>
    </message>
    <message>
        <location filename="../../src/core/AppSettings.cpp" line="41"/>
        <source>Gb</source>
        <translation>Go</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersName.cpp" line="14"/>
        <source>The name cannot be empty.</source>
        <translation>Le nom ne peut pas être vide.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersName.cpp" line="16"/>
        <source>The name &quot;%1&quot; is not allowed.</source>
        <translation>Le nom « %1 » n’est pas autorisé.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersName.cpp" line="20"/>
        <source>The character &quot;%1&quot; is not allowed in the name.</source>
        <translation>Le caractère « %1 » n’est pas autorisé dans le nom.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersSize.cpp" line="14"/>
        <source>%1  B</source>
        <translation>%1  o</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersSize.cpp" line="16"/>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersSize.cpp" line="17"/>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersSize.cpp" line="18"/>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersSize.cpp" line="19"/>
        <source>%1 TB</source>
        <translation>%1 To</translation>
    </message>
</context>
<context>
    <name>changelog</name>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="28"/>
        <source>Added container diagnostics</source>
        <translation>Ajout du diagnostic des conteneurs</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="29"/>
        <source>Added a log display window</source>
        <translation>Ajout d’une fenêtre d’affichage du journal</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="30"/>
        <source>Improved application design</source>
        <translation>Amélioration de l’apparence de l’application</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="32"/>
        <source>New tools have been added for working with containers. Now such possibilities are available in the container as moving elements, creating new directories, creating new links (shortcuts)</source>
        <translation>De nouveaux outils ont été ajoutés pour travailler avec les conteneurs. Il est désormais possible dans le conteneur de déplacer des éléments, de créer de nouveaux dossiers et de créer de nouveaux liens (raccourcis)</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="36"/>
        <source>Improved interaction with the container file system</source>
        <translation>Amélioration de l’interaction avec le système de fichiers du conteneur</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="38"/>
        <source>Added project support window</source>
        <translation>Ajout d’une fenêtre de soutien au projet</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="39"/>
        <source>Fixed errors in the container file system display tree</source>
        <translation>Correction d’erreurs dans l’arborescence du système de fichiers du conteneur</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="40"/>
        <source>Improved container operations progress dialog box</source>
        <translation>Amélioration de la boîte de dialogue de progression des opérations sur le conteneur</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="41"/>
        <source>Fixed some errors when working with the container</source>
        <translation>Correction de quelques erreurs lors du travail avec le conteneur</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="43"/>
        <source>Improved design of dialog boxes in the application</source>
        <translation>Amélioration de l’apparence des boîtes de dialogue de l’application</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="44"/>
        <source>Fixed some errors in working with containers</source>
        <translation>Correction de quelques erreurs dans le travail avec les conteneurs</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="45"/>
        <source>Added support for Snappy compression algorithm</source>
        <translation>Ajout de la prise en charge de l’algorithme de compression Snappy</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="46"/>
        <source>Added support for Linux OS</source>
        <translation>Ajout de la prise en charge de Linux</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="48"/>
        <source>Built-in preview for text and images on double-click</source>
        <translation>Aperçu intégré des textes et des images par double-clic</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="49"/>
        <source>Open-with dialog for unrecognized file types</source>
        <translation>Boîte de dialogue « Ouvrir avec » pour les types de fichiers non reconnus</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="50"/>
        <source>Improved drag-and-drop on Windows and macOS</source>
        <translation>Amélioration du glisser-déposer sous Windows et macOS</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="51"/>
        <source>Updated Veltra integration</source>
        <translation>Mise à jour de l’intégration de Veltra</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="52"/>
        <source>Added more interface languages</source>
        <translation>Ajout de nouvelles langues d’interface</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="54"/>
        <source>Syntax highlighting in the built-in text preview</source>
        <translation>Coloration syntaxique dans l’aperçu de texte intégré</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="55"/>
        <source>Zoom and a control panel in the image preview</source>
        <translation>Zoom et panneau de commande dans l’aperçu d’image</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="56"/>
        <source>Distinct icons for .sbx and .sbp files on Windows, macOS, and Linux</source>
        <translation>Icônes distinctes pour les fichiers .sbx et .sbp sous Windows, macOS et Linux</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="58"/>
        <source>Linux desktop integration for .sbx and .sbp files</source>
        <translation>Intégration au bureau Linux des fichiers .sbx et .sbp</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="59"/>
        <source>Fixed empty files when extracting a folder</source>
        <translation>Correction des fichiers vides lors de l’extraction d’un dossier</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="62"/>
        <source>Full-file preview with a confirmation for large files</source>
        <translation>Aperçu du fichier entier avec confirmation pour les gros fichiers</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="63"/>
        <source>Video and audio are extracted to a temporary folder for preview, with progress</source>
        <translation>La vidéo et l’audio sont extraits dans un dossier temporaire pour l’aperçu, avec progression</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="65"/>
        <source>Speed and compression ratio in the progress dialog</source>
        <translation>Vitesse et taux de compression dans la boîte de dialogue de progression</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="66"/>
        <source>An unreadable container now lists the possible causes, offers the log and a password retry</source>
        <translation>Un conteneur illisible indique désormais les causes possibles, propose le journal et une nouvelle saisie du mot de passe</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="68"/>
        <source>Read-only containers: modifying actions are disabled and the window title says so</source>
        <translation>Conteneurs en lecture seule : les actions de modification sont désactivées et le titre de la fenêtre l’indique</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="70"/>
        <source>Invalid names and moving a folder into itself are rejected with a reason</source>
        <translation>Les noms non valides et le déplacement d’un dossier dans lui-même sont refusés avec un motif</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="72"/>
        <source>Search starts at three characters; results are capped with the true found count shown</source>
        <translation>La recherche commence à trois caractères ; les résultats sont plafonnés et le nombre réel trouvé est affiché</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="74"/>
        <source>A query that is too short is reported as such instead of zero results</source>
        <translation>Une requête trop courte est signalée comme telle au lieu de zéro résultat</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="76"/>
        <source>Item dates now show the file modification time</source>
        <translation>Les dates des éléments indiquent désormais l’heure de modification du fichier</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="79"/>
        <source>macOS disk image and installer package for Apple Silicon</source>
        <translation>Image disque macOS et paquet d’installation pour Apple Silicon</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="80"/>
        <source>The console tool no longer crashes at startup on Apple Silicon</source>
        <translation>L’outil en ligne de commande ne plante plus au démarrage sur Apple Silicon</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="81"/>
        <source>Binaries are built for macOS 13 instead of the version of the build machine</source>
        <translation>Les binaires sont compilés pour macOS 13 au lieu de la version de la machine de compilation</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="83"/>
        <source>The macOS application ships with its own icon</source>
        <translation>L’application macOS est livrée avec sa propre icône</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="84"/>
        <source>The disk image shows the product artwork as its background</source>
        <translation>L’image disque affiche le visuel du produit en arrière-plan</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="85"/>
        <source>Extraction now opens the chosen folder instead of its parent</source>
        <translation>L’extraction ouvre désormais le dossier choisi et non son dossier parent</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="86"/>
        <source>On Linux the file manager finally opens after extraction</source>
        <translation>Sous Linux, le gestionnaire de fichiers s’ouvre enfin après l’extraction</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="87"/>
        <source>Links in the file list wear a round alias badge, as in macOS Finder</source>
        <translation>Les liens de la liste des fichiers portent un badge d’alias rond, comme dans le Finder de macOS</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="88"/>
        <source>The splash screen group header reads ORVIK again</source>
        <translation>L’en-tête de groupe de l’écran de démarrage affiche de nouveau ORVIK</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="91"/>
        <source>Built-in audio and video player straight from the container, without extracting to disk</source>
        <translation>Lecteur audio et vidéo intégré directement depuis le conteneur, sans extraction sur le disque</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="93"/>
        <source>Vinyl, particles, radial spectrum and oscilloscope — a selectable music visualizer</source>
        <translation>Vinyle, particules, spectre radial et oscilloscope — un visualiseur musical au choix</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="95"/>
        <source>Vault: a read-only container that forbids extraction while previewing from memory</source>
        <translation>Coffre : un conteneur en lecture seule qui interdit l’extraction tout en permettant l’aperçu depuis la mémoire</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="97"/>
        <source>Missing parts are listed by number instead of leaving a partial extraction</source>
        <translation>Les parties manquantes sont listées par numéro au lieu de laisser une extraction partielle</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="99"/>
        <source>An interrupted extraction can be resumed or started over</source>
        <translation>Une extraction interrompue peut être reprise ou recommencée</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="100"/>
        <source>The &quot;Delete parts after extraction&quot; option releases freed parts</source>
        <translation>L’option « Supprimer les parties après l’extraction » libère les parties traitées</translation>
    </message>
</context>
</TS>
