<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>quorvel::Backup</name>
    <message>
        <source>Is not a regular file</source>
        <translation>Ist keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>quorvel::Captions</name>
    <message>
        <source> - No data in memory!</source>
        <translation> - Keine Daten im Speicher!</translation>
    </message>
    <message>
        <source>Nothing marked or</source>
        <translation>Nichts markiert oder </translation>
    </message>
    <message>
        <source> aborted!</source>
        <translation> abgebrochen!</translation>
    </message>
</context>
<context>
    <name>quorvel::ChangeDirectory</name>
    <message>
        <source>Path: </source>
        <translation>Pfad: </translation>
    </message>
</context>
<context>
    <name>quorvel::CheckingText</name>
    <message>
        <source>Checking ... File #</source>
        <translation>Prüfe ... Datei #</translation>
    </message>
</context>
<context>
    <name>quorvel::CommandLine</name>
    <message>
        <source>usage: quorvel [--user-folder] [--high-contrast] [FILE]
Keeps an index of your recipes. Reads FILE, else Quorvel.oqx from the folder it
works in: the current one, or with --user-folder the per-user folder.

  --user-folder    work in $QUORVEL_HOME, else $XDG_DATA_HOME/quorvel, else
                   ~/.local/share/quorvel (created when missing, with a copy
                   of the sample index)
  --high-contrast  draw the coloured texts in darker colours that read at
                   4.5:1 or more on the grey they stand on
  -h, --help       show this help
  --version        show the version
</source>
        <translation>Aufruf: quorvel [--user-folder] [--high-contrast] [DATEI]
Führt einen Index Ihrer Rezepte. Liest DATEI, sonst Quorvel.oqx aus dem Ordner,
in dem es arbeitet: dem aktuellen oder mit --user-folder dem des Benutzers.

  --user-folder    in $QUORVEL_HOME arbeiten, sonst $XDG_DATA_HOME/quorvel,
                   sonst ~/.local/share/quorvel (angelegt, wenn er fehlt, mit
                   einer Kopie des Beispielindex)
  --high-contrast  farbige Texte in dunkleren Farben zeichnen, die auf ihrem
                   Grau mit 4,5:1 oder mehr zu lesen sind
  -h, --help       diese Hilfe zeigen
  --version        die Version zeigen
</translation>
    </message>
    <message>
        <source>quorvel: unknown argument '%1'</source>
        <translation>quorvel: unbekanntes Argument „%1“</translation>
    </message>
    <message>
        <source>quorvel: one index file at a time, not %1</source>
        <translation>quorvel: eine Indexdatei auf einmal, nicht %1</translation>
    </message>
    <message>
        <source>Cannot work in the folder %1.</source>
        <translation>Im Ordner %1 kann nicht gearbeitet werden.</translation>
    </message>
</context>
<context>
    <name>quorvel::CommandTable</name>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>VIEW|-|Inde&amp;X|&amp;Item</source>
        <translation>ANSICHT|-|Inde&amp;x|&amp;Eintrag</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>PRINT|-|Inde&amp;X|&amp;Item</source>
        <translation>DRUCKEN|-|Inde&amp;x|&amp;Eintrag</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>MODIFY|-|&amp;Recipe|&amp;Category|&amp;Source</source>
        <translation>ÄNDERN|-|&amp;Rezept|R&amp;ubrik|&amp;Quelle</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>FIND|-|&amp;Recipe|&amp;Category|&amp;Source</source>
        <translation>SUCHEN|-|&amp;Rezept|R&amp;ubrik|&amp;Quelle</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>SORT on|-|&amp;Recipe|&amp;Category|&amp;Source</source>
        <translation>SORTIEREN nach|-|&amp;Rezept|R&amp;ubrik|&amp;Quelle</translation>
    </message>
    <message>
        <source>UTILS|-|&amp;Free Space|&amp;Copy File(s)|&amp;Kill File(s)|Re&amp;Name File|&amp;Make Folder|&amp;Directory [Change]</source>
        <translation>EXTRAS|-|&amp;Freier Platz|&amp;Kopieren|&amp;Löschen|&amp;Umbenennen|&amp;Ordner anlegen|&amp;Verzeichnis [Wechseln]</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
</context>
<context>
    <name>quorvel::CopyFilesDialog</name>
    <message>
        <source>Copy/Move File(s)</source>
        <translation>Datei(en) kopieren/verschieben</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>K&amp;opieren</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Verschieben</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>&amp;To folder:</source>
        <translation>&amp;In den Ordner:</translation>
    </message>
    <message>
        <source> already exists in </source>
        <translation> gibt es schon in </translation>
    </message>
    <message>
        <source>.
Replace it with the one from </source>
        <translation>.
Durch die Datei aus </translation>
    </message>
    <message>
        <source>?</source>
        <translation> ersetzen?</translation>
    </message>
    <message>
        <source>Choose the files to </source>
        <translation>Wählen Sie die Dateien zum </translation>
    </message>
    <message>
        <source>move.</source>
        <translation>Verschieben.</translation>
    </message>
    <message>
        <source>copy.</source>
        <translation>Kopieren.</translation>
    </message>
    <message>
        <source>There is no folder </source>
        <translation>Es gibt keinen Ordner </translation>
    </message>
    <message>
        <source>: it cannot go onto itself</source>
        <translation>: sie kann nicht auf sich selbst kopiert werden</translation>
    </message>
</context>
<context>
    <name>quorvel::DateText</name>
    <message>
        <source>SunMonTueWedThuFriSat</source>
        <translation>So.Mo.Di.Mi.Do.Fr.Sa.</translation>
    </message>
    <message>
        <source>JanFebMarAprMayJunJulAugSepOctNovDec</source>
        <translation>JanFebMärAprMaiJunJulAugSepOktNovDez</translation>
    </message>
</context>
<context>
    <name>quorvel::DirectoryDialog</name>
    <message>
        <source>Directory [Change]</source>
        <translation>Verzeichnis [Wechseln]</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Path:</source>
        <translation>&amp;Pfad:</translation>
    </message>
    <message>
        <source>&amp;Folders:</source>
        <translation>&amp;Ordner:</translation>
    </message>
    <message>
        <source>There is no folder </source>
        <translation>Es gibt keinen Ordner </translation>
    </message>
</context>
<context>
    <name>quorvel::Dispatcher</name>
    <message>
        <source>PRINTER not ready!</source>
        <translation>DRUCKER nicht bereit!</translation>
    </message>
    <message>
        <source>Data has been modified!</source>
        <translation>Die Daten wurden geändert!</translation>
    </message>
    <message>
        <source>SAVE first &amp;&amp; try again ...</source>
        <translation>Erst SICHERN &amp;&amp; dann noch einmal ...</translation>
    </message>
    <message>
        <source> - Needs at least 2 items to SORT!</source>
        <translation> - SORTIEREN braucht 2 Einträge!</translation>
    </message>
    <message>
        <source>NO data in memory!</source>
        <translation>KEINE Daten im Speicher!</translation>
    </message>
    <message>
        <source>Start new file?</source>
        <translation>Neue Datei beginnen?</translation>
    </message>
</context>
<context>
    <name>quorvel::ErrorReport</name>
    <message>
        <source>There is not enough memory to go on.</source>
        <translation>Es ist nicht genug Speicher frei, um weiterzumachen.</translation>
    </message>
    <message>
        <source>Error #</source>
        <translation>Fehler #</translation>
    </message>
</context>
<context>
    <name>quorvel::FaceButton</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbruch</translation>
    </message>
</context>
<context>
    <name>quorvel::FileLock</name>
    <message>
        <source>it is in use by another running program</source>
        <translation>ein anderes laufendes Programm benutzt sie</translation>
    </message>
    <message>
        <source>its lock is not the user's own file</source>
        <translation>ihre Sperre ist keine eigene Datei des Benutzers</translation>
    </message>
    <message>
        <source>its lock keeps changing</source>
        <translation>ihre Sperre ändert sich ständig</translation>
    </message>
</context>
<context>
    <name>quorvel::FileOperations</name>
    <message>
        <source>copied, but the original could not be compared (</source>
        <translation>kopiert, aber das Original ließ sich nicht vergleichen (</translation>
    </message>
    <message>
        <source>); both are kept</source>
        <translation>); beide bleiben erhalten</translation>
    </message>
    <message>
        <source>copied, but the original changed during the copy; both are kept</source>
        <translation>kopiert, aber das Original hat sich beim Kopieren geändert; beide bleiben erhalten</translation>
    </message>
    <message>
        <source>copied, but the copy could not be read back (</source>
        <translation>kopiert, aber die Kopie ließ sich nicht zurücklesen (</translation>
    </message>
    <message>
        <source>the copy differs from the original; both are kept</source>
        <translation>die Kopie weicht vom Original ab; beide bleiben erhalten</translation>
    </message>
    <message>
        <source>copied, but the original could not be removed: </source>
        <translation>kopiert, aber das Original ließ sich nicht entfernen: </translation>
    </message>
    <message>
        <source>it exists already</source>
        <translation>es gibt sie schon</translation>
    </message>
    <message>
        <source>Type the new name.</source>
        <translation>Geben Sie den neuen Namen ein.</translation>
    </message>
    <message>
        <source>A name cannot hold a path separator.</source>
        <translation>Ein Name darf kein Pfadtrennzeichen enthalten.</translation>
    </message>
    <message>
        <source>"</source>
        <translation>„</translation>
    </message>
    <message>
        <source>" is not a file name.</source>
        <translation>“ ist kein Dateiname.</translation>
    </message>
    <message>
        <source>copied, but the original vanished during the copy; the copy is kept</source>
        <translation>kopiert, aber das Original verschwand beim Kopieren; die Kopie bleibt</translation>
    </message>
</context>
<context>
    <name>quorvel::FilePicker</name>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Ordner:</translation>
    </message>
    <message>
        <source>F&amp;iles:</source>
        <translation>&amp;Dateien:</translation>
    </message>
    <message>
        <source>There is no folder </source>
        <translation>Es gibt keinen Ordner </translation>
    </message>
</context>
<context>
    <name>quorvel::FileSelectDialog</name>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source> File</source>
        <translation>-Datei</translation>
    </message>
    <message>
        <source> files (*.</source>
        <translation>-Dateien (*.</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>quorvel::FindCommand</name>
    <message>
        <source>Reloading ... </source>
        <translation>Lade neu ... </translation>
    </message>
    <message>
        <source>NO matches found!</source>
        <translation>KEINE Treffer!</translation>
    </message>
</context>
<context>
    <name>quorvel::FreeSpace</name>
    <message>
        <source>Disk Free Space</source>
        <translation>Freier Platz</translation>
    </message>
    <message>
        <source>NO drive selected!</source>
        <translation>KEIN Laufwerk gewählt!</translation>
    </message>
    <message>
        <source>Drive </source>
        <translation>Laufwerk </translation>
    </message>
    <message>
        <source> bytes)</source>
        <translation> Bytes)</translation>
    </message>
</context>
<context>
    <name>quorvel::FreeSpaceDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Datenträger</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>&amp;Volumes:</source>
        <translation>&amp;Datenträger:</translation>
    </message>
    <message>
        <source>Volumes</source>
        <translation>Datenträger</translation>
    </message>
    <message>
        <source>Choose a volume.</source>
        <translation>Wählen Sie einen Datenträger.</translation>
    </message>
</context>
<context>
    <name>quorvel::Help</name>
    <message>
        <source>Can't find </source>
        <translation>Nicht gefunden: </translation>
    </message>
</context>
<context>
    <name>quorvel::HelpViewerWindow</name>
    <message>
        <source>Quorvel Help</source>
        <translation>Quorvel-Hilfe</translation>
    </message>
    <message>
        <source>, link</source>
        <translation>, Verweis</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Link followed: </source>
        <translation>Verweis gefolgt: </translation>
    </message>
</context>
<context>
    <name>quorvel::IndexFile</name>
    <message>
        <source>No space left on the disk</source>
        <translation>Kein Platz mehr auf dem Datenträger</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>The data could not be written completely</source>
        <translation>Die Daten ließen sich nicht ganz schreiben</translation>
    </message>
    <message>
        <source>The file could not be read</source>
        <translation>Die Datei ließ sich nicht lesen</translation>
    </message>
</context>
<context>
    <name>quorvel::IndexFileOnDisk</name>
    <message>
        <source>Is a directory, not a file</source>
        <translation>Ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>Is not a regular file</source>
        <translation>Ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Schreibgeschütztes Dateisystem</translation>
    </message>
</context>
<context>
    <name>quorvel::IndexViewerWindow</name>
    <message>
        <source>Index lines</source>
        <translation>Indexzeilen</translation>
    </message>
    <message>
        <source>Lines %1 to %2 of %3</source>
        <translation>Zeilen %1 bis %2 von %3</translation>
    </message>
    <message>
        <source>, Lines %1 to %2 of %3</source>
        <translation>, Zeilen %1 bis %2 von %3</translation>
    </message>
    <message>
        <source>Top line</source>
        <translation>Oberste Zeile</translation>
    </message>
</context>
<context>
    <name>quorvel::InputCommand</name>
    <message>
        <source>The index is full: </source>
        <translation>Der Index ist voll: </translation>
    </message>
    <message>
        <source> items!</source>
        <translation> Einträge!</translation>
    </message>
    <message>
        <source>Nothing was added. WRITE the index &amp;&amp; start a new file for more items ...</source>
        <translation>Nichts hinzugefügt. Index SCHREIBEN &amp;&amp; für mehr Einträge eine neue Datei beginnen ...</translation>
    </message>
    <message>
        <source>Recipe is blank: nothing added!</source>
        <translation>Rezept leer: nichts dazu!</translation>
    </message>
    <message>
        <source>Nothing added!</source>
        <translation>Nichts dazu!</translation>
    </message>
    <message>
        <source>This info already exists ...</source>
        <translation>Diesen Eintrag gibt es schon ...</translation>
    </message>
    <message>
        <source>nothing added!</source>
        <translation>nichts dazu!</translation>
    </message>
</context>
<context>
    <name>quorvel::ItemForm</name>
    <message>
        <source>Recipe #</source>
        <translation>Rezept #</translation>
    </message>
    <message>
        <source> [BLANK Recipe line to DELETE]</source>
        <translation> [Rezept LEER = LÖSCHEN]</translation>
    </message>
    <message>
        <source>A Recipe can't start with û (deletion). </source>
        <translation>Rezept mit û vorn = Löschmarke. </translation>
    </message>
    <message>
        <source>Text not storable: </source>
        <translation>Text nicht speicherbar: </translation>
    </message>
</context>
<context>
    <name>quorvel::ItemPrompts</name>
    <message>
        <source>[between 1 - </source>
        <translation>[zwischen 1 - </translation>
    </message>
    <message>
        <source>Enter </source>
        <translation>Eingabe </translation>
    </message>
    <message>
        <source> (*=ALL)</source>
        <translation> (*=ALLE)</translation>
    </message>
    <message>
        <source>(will find each match in order/not case sensitive)</source>
        <translation>(findet jeden Treffer der Reihe nach, Groß/klein egal)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Rubrik</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Rezept</translation>
    </message>
</context>
<context>
    <name>quorvel::ItemViewWindow</name>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Schaltfläche</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Voriger</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächster</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>quorvel::ItemWindow</name>
    <message>
        <source>Recipe</source>
        <translation>Rezept</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Rubrik</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Page #</source>
        <translation>Seite #</translation>
    </message>
    <message>
        <source>Recipe: </source>
        <translation>Rezept: </translation>
    </message>
    <message>
        <source>Category: </source>
        <translation>Rubrik: </translation>
    </message>
    <message>
        <source>Source: </source>
        <translation>Quelle: </translation>
    </message>
</context>
<context>
    <name>quorvel::KillFilesDialog</name>
    <message>
        <source>Kill File(s)</source>
        <translation>Datei(en) löschen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>this file</source>
        <translation>diese Datei</translation>
    </message>
    <message>
        <source>these %1 files</source>
        <translation>diese %1 Dateien</translation>
    </message>
    <message>
        <source>Delete </source>
        <translation>Endgültig löschen: </translation>
    </message>
    <message>
        <source> for good? This volume has no trash: they cannot be brought back.</source>
        <translation>? Dieser Datenträger hat keinen Papierkorb: nichts lässt sich zurückholen.</translation>
    </message>
    <message>
        <source>Move </source>
        <translation>In den Papierkorb: </translation>
    </message>
    <message>
        <source> to the trash?</source>
        <translation>?</translation>
    </message>
    <message>
        <source> to the trash in </source>
        <translation> (Papierkorb in </translation>
    </message>
    <message>
        <source>? It stays</source>
        <translation>)? Sie bleibt</translation>
    </message>
    <message>
        <source>? They stay</source>
        <translation>)? Sie bleiben</translation>
    </message>
    <message>
        <source> on that volume: no space is freed there until that trash is emptied.</source>
        <translation> auf jenem Datenträger: dort wird erst Platz frei, wenn der Papierkorb geleert ist.</translation>
    </message>
    <message>
        <source>
... and %1 more</source>
        <translation>
... und %1 weitere</translation>
    </message>
    <message>
        <source>The trash cannot take this file:</source>
        <translation>Der Papierkorb kann diese Datei nicht aufnehmen:</translation>
    </message>
    <message>
        <source>The trash cannot take these %1 files:</source>
        <translation>Der Papierkorb kann diese %1 Dateien nicht aufnehmen:</translation>
    </message>
    <message>
        <source>

Delete </source>
        <translation>

Stattdessen </translation>
    </message>
    <message>
        <source>it</source>
        <translation>sie</translation>
    </message>
    <message>
        <source>them</source>
        <translation>sie</translation>
    </message>
    <message>
        <source> for good instead? That cannot be undone.</source>
        <translation> endgültig löschen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Choose the files to delete.</source>
        <translation>Wählen Sie die zu löschenden Dateien.</translation>
    </message>
    <message>
        <source>; it stays where it is</source>
        <translation>; sie bleibt, wo sie ist</translation>
    </message>
</context>
<context>
    <name>quorvel::LoadIndexFile</name>
    <message>
        <source>/Verify ... </source>
        <translation>/Prüfen ... </translation>
    </message>
    <message>
        <source> Not all lines read!</source>
        <translation> Nicht alle Zeilen gelesen!</translation>
    </message>
    <message>
        <source> Over </source>
        <translation> Über </translation>
    </message>
    <message>
        <source> line not read!</source>
        <translation> Zeile fehlt!</translation>
    </message>
    <message>
        <source> lines not read!</source>
        <translation> Zeilen fehlen!</translation>
    </message>
</context>
<context>
    <name>quorvel::MakeFolderDialog</name>
    <message>
        <source>Create a Folder</source>
        <translation>Ordner anlegen</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Anlegen</translation>
    </message>
    <message>
        <source>In </source>
        <translation>In </translation>
    </message>
    <message>
        <source>&amp;Folder name:</source>
        <translation>&amp;Ordnername:</translation>
    </message>
    <message>
        <source>Type the new folder's name.</source>
        <translation>Geben Sie den Namen des neuen Ordners ein.</translation>
    </message>
    <message>
        <source> could not be created: </source>
        <translation> ließ sich nicht anlegen: </translation>
    </message>
</context>
<context>
    <name>quorvel::MenuTable</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&lt;&amp;R&gt;ead</source>
        <translation>Lesen &lt;&amp;R&gt;</translation>
    </message>
    <message>
        <source>&lt;&amp;W&gt;rite</source>
        <translation>Schreiben &lt;&amp;W&gt;</translation>
    </message>
    <message>
        <source>&lt;&amp;V&gt;iew</source>
        <translation>Ansicht &lt;&amp;V&gt;</translation>
    </message>
    <message>
        <source>Inde&amp;X</source>
        <translation>Inde&amp;x</translation>
    </message>
    <message>
        <source>&amp;Item</source>
        <translation>&amp;Eintrag</translation>
    </message>
    <message>
        <source>&lt;&amp;P&gt;rint</source>
        <translation>Drucken &lt;&amp;P&gt;</translation>
    </message>
    <message>
        <source>si&lt;&amp;Z&gt;e</source>
        <translation>Größe &lt;&amp;Z&gt;</translation>
    </message>
    <message>
        <source>&lt;&amp;K&gt;lear</source>
        <translation>Leeren &lt;&amp;K&gt;</translation>
    </message>
    <message>
        <source>e&lt;&amp;X&gt;it</source>
        <translation>Beenden &lt;&amp;X&gt;</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>Da&amp;ten</translation>
    </message>
    <message>
        <source>&lt;&amp;I&gt;nput</source>
        <translation>Eingabe &lt;&amp;I&gt;</translation>
    </message>
    <message>
        <source>&lt;&amp;M&gt;odify</source>
        <translation>Ändern &lt;&amp;M&gt;</translation>
    </message>
    <message>
        <source>&amp;Recipe</source>
        <translation>&amp;Rezept</translation>
    </message>
    <message>
        <source>&amp;Category</source>
        <translation>R&amp;ubrik</translation>
    </message>
    <message>
        <source>&amp;Source</source>
        <translation>&amp;Quelle</translation>
    </message>
    <message>
        <source>&lt;&amp;F&gt;ind</source>
        <translation>Suchen &lt;&amp;F&gt;</translation>
    </message>
    <message>
        <source>&lt;&amp;S&gt;ort</source>
        <translation>Sortieren &lt;&amp;S&gt;</translation>
    </message>
    <message>
        <source>&lt;&amp;U&gt;tilities</source>
        <translation>Extras &lt;&amp;U&gt;</translation>
    </message>
    <message>
        <source>&amp;Free Space</source>
        <translation>&amp;Freier Platz</translation>
    </message>
    <message>
        <source>&amp;Copy File(s)</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Kill File(s)</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Re&amp;Name File</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Make Folder</source>
        <translation>&amp;Ordner anlegen</translation>
    </message>
    <message>
        <source>&amp;Directory [Change]</source>
        <translation>&amp;Verzeichnis [Wechseln]</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>on &lt;&amp;C&gt;ontents</source>
        <translation>Inhalt &lt;&amp;C&gt;</translation>
    </message>
    <message>
        <source>on &lt;&amp;H&gt;elp</source>
        <translation>Hilfe zur Hilfe &lt;&amp;H&gt;</translation>
    </message>
    <message>
        <source>&lt;&amp;A&gt;bout</source>
        <translation>Info &lt;&amp;A&gt;</translation>
    </message>
    <message>
        <source>&lt;&amp;D&gt;OS</source>
        <translation>&lt;&amp;D&gt;OS</translation>
    </message>
    <message>
        <source>&lt;&amp;L&gt;oad ASCII</source>
        <translation>ASCII laden &lt;&amp;L&gt;</translation>
    </message>
    <message>
        <source>&lt;&amp;Q&gt;uit</source>
        <translation>Beenden &lt;&amp;Q&gt;</translation>
    </message>
</context>
<context>
    <name>quorvel::MeterWidget</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>quorvel::ModifyCommand</name>
    <message>
        <source> unchanged!</source>
        <translation> unverändert!</translation>
    </message>
    <message>
        <source>Item #</source>
        <translation>Eintrag #</translation>
    </message>
    <message>
        <source> matches found ...</source>
        <translation> Treffer gefunden ...</translation>
    </message>
    <message>
        <source>NO matches found!</source>
        <translation>KEINE Treffer!</translation>
    </message>
    <message>
        <source>item #</source>
        <translation>Eintrag #</translation>
    </message>
</context>
<context>
    <name>quorvel::PrintIndex</name>
    <message>
        <source> files)</source>
        <translation> Einträge)</translation>
    </message>
    <message>
        <source> Index</source>
        <translation> Index</translation>
    </message>
    <message>
        <source>Printing ... </source>
        <translation>Drucke ... </translation>
    </message>
</context>
<context>
    <name>quorvel::PrintItems</name>
    <message>
        <source> files)</source>
        <translation> Einträge)</translation>
    </message>
    <message>
        <source>Printing ... Items</source>
        <translation>Drucke ... Einträge</translation>
    </message>
    <message>
        <source>Item #</source>
        <translation>Eintrag #</translation>
    </message>
    <message>
        <source>  Recipe: </source>
        <translation>   Rezept: </translation>
    </message>
    <message>
        <source>Category: </source>
        <translation>Rubrik: </translation>
    </message>
    <message>
        <source>  Source: </source>
        <translation>   Quelle: </translation>
    </message>
    <message>
        <source>    Page #</source>
        <translation>    Seite #</translation>
    </message>
    <message>
        <source> Item</source>
        <translation> Eintrag</translation>
    </message>
    <message>
        <source>Enter Starting Item #</source>
        <translation>Erster Eintrag #</translation>
    </message>
    <message>
        <source>File #</source>
        <translation>Eintrag #</translation>
    </message>
    <message>
        <source> is </source>
        <translation> ist </translation>
    </message>
    <message>
        <source>! Print this one?</source>
        <translation>! Diesen drucken?</translation>
    </message>
    <message>
        <source>adding ... Item #</source>
        <translation>füge hinzu ... Eintrag #</translation>
    </message>
</context>
<context>
    <name>quorvel::PrintPage</name>
    <message>
        <source>Printer Probs!!!</source>
        <translation>Druckerproblem!!!</translation>
    </message>
</context>
<context>
    <name>quorvel::PrivateFiles</name>
    <message>
        <source>the folder </source>
        <translation>der Ordner </translation>
    </message>
    <message>
        <source> could not be made</source>
        <translation> ließ sich nicht anlegen</translation>
    </message>
    <message>
        <source>it is a link</source>
        <translation>es ist eine Verknüpfung</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>es ist kein Ordner</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>es gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>quorvel::ReadCommand</name>
    <message>
        <source> WRITE then</source>
        <translation> Erst SCHREIBEN,</translation>
    </message>
    <message>
        <source>Data in memory!</source>
        <translation>Daten im Speicher!</translation>
    </message>
    <message>
        <source> CLEAR it...</source>
        <translation> dann LEEREN...</translation>
    </message>
</context>
<context>
    <name>quorvel::ReadOutcome</name>
    <message>
        <source>there is no such file</source>
        <translation>diese Datei gibt es nicht</translation>
    </message>
    <message>
        <source>not a file that can be read (a folder, pipe or device)</source>
        <translation>keine lesbare Datei (ein Ordner, eine Pipe oder ein Gerät)</translation>
    </message>
    <message>
        <source>reading broke off: </source>
        <translation>das Lesen brach ab: </translation>
    </message>
    <message>
        <source> is </source>
        <translation> ist </translation>
    </message>
    <message>
        <source>Reading </source>
        <translation>Das Lesen von </translation>
    </message>
    <message>
        <source> broke off: </source>
        <translation> brach ab: </translation>
    </message>
    <message>
        <source> cannot be opened: </source>
        <translation> lässt sich nicht öffnen: </translation>
    </message>
    <message>
        <source> contains </source>
        <translation> enthält </translation>
    </message>
    <message>
        <source> items!</source>
        <translation> Einträge!</translation>
    </message>
    <message>
        <source> is empty!</source>
        <translation> ist leer!</translation>
    </message>
    <message>
        <source>is either corrupted or not an OQX-file!</source>
        <translation> ist beschädigt oder keine OQX-Datei!</translation>
    </message>
</context>
<context>
    <name>quorvel::Recovery</name>
    <message>
        <source>a new index</source>
        <translation>ein neuer Index</translation>
    </message>
    <message>
        <source>The recovery copy </source>
        <translation>Die Sicherungskopie </translation>
    </message>
    <message>
        <source> cannot be used: </source>
        <translation> ist nicht brauchbar: </translation>
    </message>
    <message>
        <source>. It is kept.</source>
        <translation>. Sie wird aufbewahrt.</translation>
    </message>
    <message>
        <source>Unsaved changes restored: </source>
        <translation>Ungesichertes zurück: </translation>
    </message>
    <message>
        <source>it holds </source>
        <translation>sie enthält </translation>
    </message>
    <message>
        <source> items, more than the </source>
        <translation> Einträge, mehr als die </translation>
    </message>
    <message>
        <source> there is room for</source>
        <translation>, für die Platz ist</translation>
    </message>
    <message>
        <source>Unsaved changes to </source>
        <translation>Ungesicherte Änderungen an </translation>
    </message>
    <message>
        <source> from </source>
        <translation> vom </translation>
    </message>
    <message>
        <source> were found (</source>
        <translation> wurden gefunden (</translation>
    </message>
    <message>
        <source> items).</source>
        <translation> Einträge).</translation>
    </message>
    <message>
        <source> Restore them?</source>
        <translation> Wiederherstellen?</translation>
    </message>
    <message>
        <source> has changed on disk since they were made.</source>
        <translation> hat sich seitdem auf der Platte geändert.</translation>
    </message>
    <message>
        <source> no longer exists.</source>
        <translation> gibt es nicht mehr.</translation>
    </message>
    <message>
        <source>its lock cannot be taken: </source>
        <translation>ihre Sperre lässt sich nicht setzen: </translation>
    </message>
    <message>
        <source>. It is kept as </source>
        <translation>. Sie wird aufbewahrt als </translation>
    </message>
    <message>
        <source>Unsaved changes are no longer being kept for recovery: </source>
        <translation>Ungesicherte Änderungen werden nicht mehr gesichert: </translation>
    </message>
    <message>
        <source>. WRITE them to keep them!</source>
        <translation>. SCHREIBEN Sie sie, um sie zu behalten!</translation>
    </message>
    <message>
        <source>Unsaved changes are being kept for recovery again.</source>
        <translation>Ungesicherte Änderungen werden wieder gesichert.</translation>
    </message>
    <message>
        <source> items, not yet written!</source>
        <translation> Einträge, ungeschrieben!</translation>
    </message>
</context>
<context>
    <name>quorvel::RecoveryCopy</name>
    <message>
        <source>its note is not a recovery note</source>
        <translation>ihre Notiz ist keine Sicherungsnotiz</translation>
    </message>
    <message>
        <source>its note is damaged</source>
        <translation>ihre Notiz ist beschädigt</translation>
    </message>
    <message>
        <source>it has no note</source>
        <translation>sie hat keine Notiz</translation>
    </message>
    <message>
        <source>its note cannot be read: </source>
        <translation>ihre Notiz lässt sich nicht lesen: </translation>
    </message>
    <message>
        <source>the copy is missing</source>
        <translation>die Kopie fehlt</translation>
    </message>
    <message>
        <source>the copy cannot be read: </source>
        <translation>die Kopie lässt sich nicht lesen: </translation>
    </message>
    <message>
        <source>the copy is too large</source>
        <translation>die Kopie ist zu groß</translation>
    </message>
    <message>
        <source>the copy cannot be read</source>
        <translation>die Kopie lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>the copy holds more items than there is room for</source>
        <translation>die Kopie enthält mehr Einträge, als Platz ist</translation>
    </message>
    <message>
        <source>the copy is damaged</source>
        <translation>die Kopie ist beschädigt</translation>
    </message>
    <message>
        <source>its note names the file by a path that is not plain: </source>
        <translation>ihre Notiz nennt die Datei mit einem ungewöhnlichen Pfad: </translation>
    </message>
    <message>
        <source>it could not be removed</source>
        <translation>sie ließ sich nicht entfernen</translation>
    </message>
    <message>
        <source>it is gone</source>
        <translation>sie ist fort</translation>
    </message>
</context>
<context>
    <name>quorvel::RecoveryKeeper</name>
    <message>
        <source>the folder </source>
        <translation>der Ordner </translation>
    </message>
    <message>
        <source> cannot be used: </source>
        <translation> ist nicht brauchbar: </translation>
    </message>
</context>
<context>
    <name>quorvel::RenameFileDialog</name>
    <message>
        <source>ReName File</source>
        <translation>Datei umbenennen</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;New name:</source>
        <translation>&amp;Neuer Name:</translation>
    </message>
    <message>
        <source>Choose the file to rename.</source>
        <translation>Wählen Sie die umzubenennende Datei.</translation>
    </message>
    <message>
        <source>That is its name already.</source>
        <translation>So heißt sie schon.</translation>
    </message>
    <message>
        <source> exists already.</source>
        <translation> gibt es schon.</translation>
    </message>
    <message>
        <source> could not be renamed: </source>
        <translation> ließ sich nicht umbenennen: </translation>
    </message>
</context>
<context>
    <name>quorvel::ReplaceFile</name>
    <message>
        <source>No space left on the disk</source>
        <translation>Kein Platz mehr auf dem Datenträger</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Is a directory, not a file</source>
        <translation>Ist ein Ordner, keine Datei</translation>
    </message>
</context>
<context>
    <name>quorvel::SaveGuards</name>
    <message>
        <source>The new file cannot be examined</source>
        <translation>Die neue Datei lässt sich nicht prüfen</translation>
    </message>
    <message>
        <source>It belongs to another user or group, and a saved copy could not keep its owner</source>
        <translation>Sie gehört einem anderen Benutzer oder einer anderen Gruppe, und eine gesicherte Kopie könnte ihren Eigentümer nicht behalten</translation>
    </message>
    <message>
        <source>Its permissions could not be kept</source>
        <translation>Ihre Zugriffsrechte ließen sich nicht erhalten</translation>
    </message>
    <message>
        <source>The file is write-protected</source>
        <translation>Die Datei ist schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>quorvel::ShellCommands</name>
    <message>
        <source>Files in Memory: </source>
        <translation>Einträge im Speicher: </translation>
    </message>
    <message>
        <source>      Room Left: </source>
        <translation>      Noch frei: </translation>
    </message>
    <message>
        <source> from memory?</source>
        <translation> aus dem Speicher?</translation>
    </message>
</context>
<context>
    <name>quorvel::SortCommand</name>
    <message>
        <source>SORT Order|-|&amp;Ascending|&amp;Descending</source>
        <translation>SORTIER-Folge|-|&amp;Aufsteigend|Ab&amp;steigend</translation>
    </message>
    <message>
        <source>SORTing ... Data in memory!</source>
        <translation>SORTIERE ... Daten im Speicher!</translation>
    </message>
</context>
<context>
    <name>quorvel::StartUp</name>
    <message>
        <source>works best with a mouse!</source>
        <translation> arbeitet am besten mit einer Maus!</translation>
    </message>
    <message>
        <source>[Max Recipes: </source>
        <translation>[Höchstens Rezepte: </translation>
    </message>
    <message>
        <source>DATA modified &amp;&amp; NOT saved!</source>
        <translation>DATEN geändert &amp;&amp; NICHT gesichert!</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Quit! Are you sure?</source>
        <translation>Beenden! Sind Sie sicher?</translation>
    </message>
</context>
<context>
    <name>quorvel::StringTable</name>
    <message>
        <source>Read in a new index file</source>
        <translation>Eine neue Indexdatei einlesen</translation>
    </message>
    <message>
        <source>Write index file to disk</source>
        <translation>Die Indexdatei auf die Platte schreiben</translation>
    </message>
    <message>
        <source>Size of the index file in memory</source>
        <translation>Größe der Indexdatei im Speicher</translation>
    </message>
    <message>
        <source>Clear memory &amp;&amp; reset file to zero</source>
        <translation>Speicher leeren &amp;&amp; Datei zurücksetzen</translation>
    </message>
    <message>
        <source>Exit/Quit/Alt+F4</source>
        <translation>Beenden/Alt+F4</translation>
    </message>
    <message>
        <source>Enter a new recipe item</source>
        <translation>Einen neuen Rezepteintrag eingeben</translation>
    </message>
    <message>
        <source>Free space on a disk or drive</source>
        <translation>Freier Platz auf einem Laufwerk</translation>
    </message>
    <message>
        <source>Rename a file</source>
        <translation>Eine Datei umbenennen</translation>
    </message>
    <message>
        <source>Copy/Move file(s)</source>
        <translation>Datei(en) kopieren/verschieben</translation>
    </message>
    <message>
        <source>Erase file(s)</source>
        <translation>Datei(en) löschen</translation>
    </message>
    <message>
        <source>Create a folder</source>
        <translation>Einen Ordner anlegen</translation>
    </message>
    <message>
        <source>Directory [Change]</source>
        <translation>Verzeichnis [Wechseln]</translation>
    </message>
    <message>
        <source>Help on contents</source>
        <translation>Hilfe: Inhalt</translation>
    </message>
    <message>
        <source>Help on Help</source>
        <translation>Hilfe zur Hilfe</translation>
    </message>
    <message>
        <source>Credit info</source>
        <translation>Über das Programm</translation>
    </message>
    <message>
        <source>DOS command line</source>
        <translation>DOS-Befehlszeile</translation>
    </message>
    <message>
        <source>View the index file in memory</source>
        <translation>Die Indexdatei im Speicher ansehen</translation>
    </message>
    <message>
        <source>View an item from the index file</source>
        <translation>Einen Eintrag der Indexdatei ansehen</translation>
    </message>
    <message>
        <source>Sort index file based on Recipe</source>
        <translation>Die Indexdatei nach Rezept sortieren</translation>
    </message>
    <message>
        <source>Sort index file based on Category</source>
        <translation>Die Indexdatei nach Rubrik sortieren</translation>
    </message>
    <message>
        <source>Sort index file based on Source</source>
        <translation>Die Indexdatei nach Quelle sortieren</translation>
    </message>
    <message>
        <source>Modify index file searching on Recipe</source>
        <translation>Indexdatei ändern, Suche nach Rezept</translation>
    </message>
    <message>
        <source>Modify index file searching on Category</source>
        <translation>Indexdatei ändern, Suche nach Rubrik</translation>
    </message>
    <message>
        <source>Modify index file searching on Source</source>
        <translation>Indexdatei ändern, Suche nach Quelle</translation>
    </message>
    <message>
        <source>Print the index file in memory</source>
        <translation>Die Indexdatei im Speicher drucken</translation>
    </message>
    <message>
        <source>Print an item from the index file</source>
        <translation>Einen Eintrag der Indexdatei drucken</translation>
    </message>
    <message>
        <source>Find item in index file based on Recipe</source>
        <translation>In der Indexdatei nach Rezept suchen</translation>
    </message>
    <message>
        <source>Find item in index file based on Category</source>
        <translation>In der Indexdatei nach Rubrik suchen</translation>
    </message>
    <message>
        <source>Find item in index file based on Source</source>
        <translation>In der Indexdatei nach Quelle suchen</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Klear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>DOS</source>
        <translation>DOS</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>quorvel::ToolbarWidget</name>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>, key </source>
        <translation>, Taste </translation>
    </message>
</context>
<context>
    <name>quorvel::Trash</name>
    <message>
        <source>the trash </source>
        <translation>der Papierkorb </translation>
    </message>
    <message>
        <source> is a link, not a folder</source>
        <translation> ist eine Verknüpfung, kein Ordner</translation>
    </message>
    <message>
        <source> is not a folder</source>
        <translation> ist kein Ordner</translation>
    </message>
    <message>
        <source> is not yours</source>
        <translation> gehört nicht Ihnen</translation>
    </message>
    <message>
        <source> may be written by others</source>
        <translation> ist für andere beschreibbar</translation>
    </message>
    <message>
        <source> is on another volume than the file</source>
        <translation> liegt auf einem anderen Datenträger als die Datei</translation>
    </message>
    <message>
        <source>this volume has no trash</source>
        <translation>dieser Datenträger hat keinen Papierkorb</translation>
    </message>
    <message>
        <source>the trash could not note where the file came from: </source>
        <translation>der Papierkorb konnte nicht vermerken, woher die Datei kam: </translation>
    </message>
    <message>
        <source>the trash could not take it: </source>
        <translation>der Papierkorb konnte sie nicht aufnehmen: </translation>
    </message>
</context>
<context>
    <name>quorvel::UtilityCommands</name>
    <message>
        <source>Copy/Move File(s)</source>
        <translation>Datei(en) kopieren/verschieben</translation>
    </message>
    <message>
        <source>Kill File(s)</source>
        <translation>Datei(en) löschen</translation>
    </message>
    <message>
        <source>ReName File</source>
        <translation>Datei umbenennen</translation>
    </message>
    <message>
        <source>Create a Folder</source>
        <translation>Ordner anlegen</translation>
    </message>
</context>
<context>
    <name>quorvel::UtilityDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>quorvel::ViewIndex</name>
    <message>
        <source> has changed! WRITE it first?</source>
        <translation> wurde geändert! Erst SCHREIBEN?</translation>
    </message>
    <message>
        <source> [Index]</source>
        <translation> [Index]</translation>
    </message>
</context>
<context>
    <name>quorvel::ViewItemCommand</name>
    <message>
        <source> [Item]</source>
        <translation> [Eintrag]</translation>
    </message>
    <message>
        <source>Enter Starting Item #</source>
        <translation>Erster Eintrag #</translation>
    </message>
    <message>
        <source>Enter Item #</source>
        <translation>Eintrag #</translation>
    </message>
</context>
<context>
    <name>quorvel::Windows1252Validator</name>
    <message>
        <source>at most %1 characters</source>
        <translation>höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>%1 is not in the Western (Windows-1252) set</source>
        <translation>%1 gehört nicht zum westlichen Zeichensatz (Windows-1252)</translation>
    </message>
    <message>
        <source>Refused. </source>
        <translation>Abgelehnt. </translation>
    </message>
</context>
<context>
    <name>quorvel::WorkAreaWidget</name>
    <message>
        <source>Status line</source>
        <translation>Statuszeile</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Work area</source>
        <translation>Arbeitsbereich</translation>
    </message>
</context>
<context>
    <name>quorvel::WriteCommand</name>
    <message>
        <source> already exists! Back it up?</source>
        <translation> gibt es schon! Sicherungskopie anlegen?</translation>
    </message>
    <message>
        <source>The backup </source>
        <translation>Die Sicherungskopie </translation>
    </message>
    <message>
        <source> could not be made: </source>
        <translation> ließ sich nicht anlegen: </translation>
    </message>
    <message>
        <source> has NOT been modified! Save anyways?</source>
        <translation> wurde NICHT geändert! Trotzdem sichern?</translation>
    </message>
    <message>
        <source> cannot be written: a folder, pipe or device has that name.</source>
        <translation> lässt sich nicht schreiben: ein Ordner, eine Pipe oder ein Gerät heißt so.</translation>
    </message>
    <message>
        <source> has changed on disk since it was read! Replace it anyway?</source>
        <translation> hat sich seit dem Lesen auf der Platte geändert! Trotzdem ersetzen?</translation>
    </message>
    <message>
        <source>Writing ...</source>
        <translation>Schreibe ...</translation>
    </message>
    <message>
        <source> could not be written: </source>
        <translation> ließ sich nicht schreiben: </translation>
    </message>
    <message>
        <source>. The file on disk is unchanged.</source>
        <translation>. Die Datei auf der Platte ist unverändert.</translation>
    </message>
    <message>
        <source> was not read whole! The lines not read would be lost. Replace it anyway?</source>
        <translation> wurde nicht ganz gelesen! Die nicht gelesenen Zeilen gingen verloren. Trotzdem ersetzen?</translation>
    </message>
    <message>
        <source>kept as it is</source>
        <translation>bleibt, wie sie ist</translation>
    </message>
</context>
</TS>
