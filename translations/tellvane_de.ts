<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AddGuideSourceDialog</name>
    <message>
        <source>Add Guide Source</source>
        <translation>Programmquelle hinzufügen</translation>
    </message>
    <message>
        <source>https://.../guide.xml.gz or a file</source>
        <translation>https://.../guide.xml.gz oder eine Datei</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Address or file:</source>
        <translation>&amp;Adresse oder Datei:</translation>
    </message>
    <message>
        <source>Guide File</source>
        <translation>Programmdatei</translation>
    </message>
    <message>
        <source>XMLTV guides (*.xml *.xml.gz *.gz);;All files (*)</source>
        <translation>XMLTV-Programme (*.xml *.xml.gz *.gz);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>AddPlaylistSourceDialog</name>
    <message>
        <source>Add Playlist Source</source>
        <translation>Playlist-Quelle hinzufügen</translation>
    </message>
    <message>
        <source>https://... or a file</source>
        <translation>https://... oder eine Datei</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Address or file:</source>
        <translation>&amp;Adresse oder Datei:</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>&amp;Kategorie:</translation>
    </message>
    <message>
        <source>Playlist File</source>
        <translation>Playlist-Datei</translation>
    </message>
    <message>
        <source>Playlists (*.m3u *.m3u8 *.pls);;All files (*)</source>
        <translation>Playlists (*.m3u *.m3u8 *.pls);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>BackgroundWork</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CatalogueLoader</name>
    <message>
        <source>The channel list is damaged (%1, line %2). Please download a new one.</source>
        <translation>Die Senderliste ist beschädigt (%1, Zeile %2). Bitte laden Sie eine neue herunter.</translation>
    </message>
    <message>
        <source>The channel list is too large for this computer.</source>
        <translation>Die Senderliste ist zu groß für diesen Computer.</translation>
    </message>
    <message numerus="yes">
        <source>The channel list is too large for this computer: %n channels.</source>
        <translation>
            <numerusform>Die Senderliste ist zu groß für diesen Computer: %n Sender.</numerusform>
            <numerusform>Die Senderliste ist zu groß für diesen Computer: %n Sender.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CategoryBar</name>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
</context>
<context>
    <name>ChannelActions</name>
    <message>
        <source>Are you sure that you want to permanently delete the selected channel?</source>
        <translation>Möchten Sie den ausgewählten Sender wirklich endgültig löschen?</translation>
    </message>
    <message>
        <source>Would you like to add %1 to your favorites?</source>
        <translation>Möchten Sie %1 zu Ihren Favoriten hinzufügen?</translation>
    </message>
    <message>
        <source>Would you like to remove %1 from your favorites?</source>
        <translation>Möchten Sie %1 aus Ihren Favoriten entfernen?</translation>
    </message>
    <message>
        <source>You can only delete or modify the user-defined channels, but you can send us updates, corrections by email %1.  Update will automatically update your channels over the next several days with the requisites updates.</source>
        <translation>Sie können nur selbst angelegte Sender löschen oder ändern, aber Sie können uns Aktualisierungen und Korrekturen per E-Mail an %1 senden.  „Update“ bringt Ihre Sender in den nächsten Tagen automatisch auf den neuesten Stand.</translation>
    </message>
</context>
<context>
    <name>ChannelAttributeFile</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: it is larger than %2 MiB.</source>
        <translation>%1 kann nicht gelesen werden: die Datei ist größer als %2 MiB.</translation>
    </message>
</context>
<context>
    <name>ChannelCommands</name>
    <message>
        <source>This channel comes from a playlist source: it changes when the source is refreshed.</source>
        <translation>Dieser Sender stammt aus einer Playlist-Quelle: Er ändert sich, wenn die Quelle aktualisiert wird.</translation>
    </message>
</context>
<context>
    <name>ChannelDialog</name>
    <message>
        <source>Add/Update Channel</source>
        <translation>Sender hinzufügen/ändern</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Test Channel</source>
        <translation>Sender testen</translation>
    </message>
    <message>
        <source>Media Player</source>
        <translation>Media Player</translation>
    </message>
    <message>
        <source>Real Player</source>
        <translation>Real Player</translation>
    </message>
    <message>
        <source>I can confirm that channel is working!</source>
        <translation>Ich bestätige, dass der Sender funktioniert!</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Sender hinzufügen</translation>
    </message>
    <message>
        <source>Category*</source>
        <translation>Kategorie*</translation>
    </message>
    <message>
        <source>Name*</source>
        <translation>Name*</translation>
    </message>
    <message>
        <source>URL*</source>
        <translation>URL*</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Type*</source>
        <translation>Typ*</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>Country*</source>
        <translation>Land*</translation>
    </message>
    <message>
        <source>Genre*</source>
        <translation>Genre*</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Only network stream addresses (%1) can be tested.</source>
        <translation>Nur Adressen von Netzwerkstreams (%1) können getestet werden.</translation>
    </message>
</context>
<context>
    <name>ChannelFinder</name>
    <message>
        <source>Could not find &quot;%1&quot;</source>
        <translation>„%1“ wurde nicht gefunden</translation>
    </message>
</context>
<context>
    <name>ChannelMenu</name>
    <message>
        <source>Watch/Listen</source>
        <translation>Ansehen/Anhören</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Remove from Fav</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Visit Homepage</source>
        <translation>Webseite besuchen</translation>
    </message>
    <message>
        <source>Update Channel</source>
        <translation>Sender ändern</translation>
    </message>
    <message>
        <source>Remove Channel</source>
        <translation>Sender entfernen</translation>
    </message>
    <message>
        <source>Rate Channel</source>
        <translation>Sender bewerten</translation>
    </message>
    <message>
        <source>Flag Channel</source>
        <translation>Sender melden</translation>
    </message>
    <message>
        <source>5 stars</source>
        <translation>5 Sterne</translation>
    </message>
    <message>
        <source>4 stars</source>
        <translation>4 Sterne</translation>
    </message>
    <message>
        <source>3 stars</source>
        <translation>3 Sterne</translation>
    </message>
    <message>
        <source>2 stars</source>
        <translation>2 Sterne</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>1 Stern</translation>
    </message>
    <message>
        <source>Work fine</source>
        <translation>Funktioniert</translation>
    </message>
    <message>
        <source>Not working</source>
        <translation>Funktioniert nicht</translation>
    </message>
    <message>
        <source>Wrong info</source>
        <translation>Falsche Angaben</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Doppelt</translation>
    </message>
    <message>
        <source>Spam</source>
        <translation>Spam</translation>
    </message>
</context>
<context>
    <name>ChannelTableModel</name>
    <message>
        <source>Channel</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>no</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
</context>
<context>
    <name>DataSequences</name>
    <message>
        <source>List of channels is outdated. Would you like to download the new one now?</source>
        <translation>Die Senderliste ist veraltet. Möchten Sie jetzt die neue herunterladen?</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>update list ...</source>
        <translation>Liste aktualisieren ...</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>DownloadReply</name>
    <message>
        <source>%1 Mb</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 b</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 Kb</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source> downloading  %1 of %2 ...</source>
        <translation> Download  %1 von %2 ...</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Unterbrochen</translation>
    </message>
    <message>
        <source>Incomplete download</source>
        <translation>Download unvollständig</translation>
    </message>
    <message>
        <source>Unknown protocol</source>
        <translation>Unbekanntes Protokoll</translation>
    </message>
    <message>
        <source>Complete!</source>
        <translation>Fertig!</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Country filter</source>
        <translation>Länderfilter</translation>
    </message>
    <message>
        <source>All Countries</source>
        <translation>Alle Länder</translation>
    </message>
    <message>
        <source>Source filter</source>
        <translation>Quellenfilter</translation>
    </message>
    <message>
        <source>use right-click menu</source>
        <translation>Rechtsklick für Menü</translation>
    </message>
    <message>
        <source>Clear Filter</source>
        <translation>Filter löschen</translation>
    </message>
    <message>
        <source>All sources</source>
        <translation>Alle Quellen</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>My channels</source>
        <translation>Meine Sender</translation>
    </message>
</context>
<context>
    <name>FilterDialog</name>
    <message>
        <source>&apos;&apos;%1&apos;&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>All or part of the file name:</source>
        <translation>Name oder Teil davon:</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>All Countries</source>
        <translation>Alle Länder</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>All Genres</source>
        <translation>Alle Genres</translation>
    </message>
    <message>
        <source>Bitrate (at least)</source>
        <translation>Bitrate (mindestens)</translation>
    </message>
    <message>
        <source>Filter away channels flaged as:</source>
        <translation>Sender ausblenden, markiert als:</translation>
    </message>
    <message>
        <source>Works fine</source>
        <translation>Geht</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Doppelt</translation>
    </message>
    <message>
        <source>Not working</source>
        <translation>Funktioniert nicht</translation>
    </message>
    <message>
        <source>Wrong info</source>
        <translation>Falsche Angaben</translation>
    </message>
    <message>
        <source>Spam</source>
        <translation>Spam</translation>
    </message>
    <message>
        <source>Set Filter</source>
        <translation>Filter setzen</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Aufwärts</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Ab&amp;wärts</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>GlowButton</name>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Display favorites</source>
        <translation>Favoriten anzeigen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Update channels</source>
        <translation>Senderliste aktualisieren</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Submit channel</source>
        <translation>Sender einreichen</translation>
    </message>
    <message>
        <source>Stop &amp; Start Channel</source>
        <translation>Sender stoppen und starten</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>START CHANNEL</source>
        <translation>SENDER STARTEN</translation>
    </message>
    <message>
        <source>STOP CHANNEL</source>
        <translation>SENDER STOPPEN</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Vorheriger Sender</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Nächster Sender</translation>
    </message>
    <message>
        <source>Enter to full screen</source>
        <translation>Vollbild</translation>
    </message>
</context>
<context>
    <name>GuideBytes</name>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>The guide is larger than %1 unpacked, more than any guide needs.</source>
        <translation>Die Programmzeitschrift ist entpackt größer als %1, mehr als jede Programmzeitschrift braucht.</translation>
    </message>
    <message>
        <source>The guide cannot be read: %1</source>
        <translation>Die Programmzeitschrift kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The guide cannot be unpacked: zlib did not start.</source>
        <translation>Die Programmzeitschrift kann nicht entpackt werden: zlib startet nicht.</translation>
    </message>
    <message>
        <source>The guide&apos;s gzip data ends early: the file is incomplete.</source>
        <translation>Die gzip-Daten der Programmzeitschrift enden zu früh: Die Datei ist unvollständig.</translation>
    </message>
    <message>
        <source>The guide&apos;s gzip data is damaged (%1).</source>
        <translation>Die gzip-Daten der Programmzeitschrift sind beschädigt (%1).</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Byte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GuideChannelCommand</name>
    <message>
        <source>Choose guide channel...</source>
        <translation>Programmkanal wählen ...</translation>
    </message>
    <message>
        <source>The guide channel could not be saved: %1</source>
        <translation>Der Programmkanal konnte nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>GuideChannelDialog</name>
    <message>
        <source>Current guide channel</source>
        <translation>Aktueller Programmkanal</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Choose guide channel</source>
        <translation>Programmkanal wählen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no guide channel.</source>
        <translation>„%1“ hat keinen Programmkanal.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; shows the guide of %2 (%3), as you chose.</source>
        <translation>„%1“ zeigt das Programm von %2 (%3), wie Sie es gewählt haben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; shows the guide of %2 (%3), found automatically.</source>
        <translation>„%1“ zeigt das Programm von %2 (%3), automatisch gefunden.</translation>
    </message>
    <message>
        <source>Filter by name or id</source>
        <translation>Nach Name oder ID filtern</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Give up your choice: the channel&apos;s guide is found automatically</source>
        <translation>Ihre Wahl aufgeben: Das Programm des Senders wird automatisch gefunden</translation>
    </message>
</context>
<context>
    <name>GuideDays</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
</context>
<context>
    <name>GuideGridDialog</name>
    <message>
        <source>Programme Guide</source>
        <translation>Programmzeitschrift</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Erinnern</translation>
    </message>
    <message>
        <source>The guide has no programmes for the favourites or the channels shown.</source>
        <translation>Die Programmzeitschrift hat keine Sendungen für die Favoriten oder die angezeigten Sender.</translation>
    </message>
    <message>
        <source>There is no programme guide yet.</source>
        <translation>Es gibt noch keine Programmzeitschrift.</translation>
    </message>
</context>
<context>
    <name>GuideImport</name>
    <message>
        <source>The guide cannot be written to %1: %2</source>
        <translation>Die Programmzeitschrift kann nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The guide names more than %1 channels, more than any guide needs.</source>
        <translation>Die Programmzeitschrift nennt mehr als %1 Sender, mehr als jede Programmzeitschrift braucht.</translation>
    </message>
    <message>
        <source>The guide file %1 cannot be read: %2</source>
        <translation>Die Programmdatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The guide folder %1 cannot be made.</source>
        <translation>Der Ordner %1 für die Programmzeitschrift kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>GuideRefresh</name>
    <message>
        <source>The guide folder %1 cannot be made.</source>
        <translation>Der Ordner %1 für die Programmzeitschrift kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The guide &quot;%1&quot; has no file %2.</source>
        <translation>Zur Programmzeitschrift „%1“ gibt es keine Datei %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the server answered %1 without a guide</source>
        <translation>der Server antwortete %1 ohne Programmzeitschrift</translation>
    </message>
    <message>
        <source>Could not fetch the guide &quot;%1&quot;: %2. Its last copy is used.</source>
        <translation>Die Programmzeitschrift „%1“ konnte nicht geholt werden: %2. Ihre letzte Kopie wird verwendet.</translation>
    </message>
    <message>
        <source>Could not fetch the guide &quot;%1&quot;: %2.</source>
        <translation>Die Programmzeitschrift „%1“ konnte nicht geholt werden: %2.</translation>
    </message>
    <message>
        <source>The guide could not be updated: %1. The last guide is kept.</source>
        <translation>Die Programmzeitschrift konnte nicht aktualisiert werden: %1. Die letzte bleibt erhalten.</translation>
    </message>
    <message>
        <source>The guide &quot;%1&quot; could not be read: %2. Its last copy is used.</source>
        <translation>Die Programmzeitschrift „%1“ konnte nicht gelesen werden: %2. Ihre letzte Kopie wird verwendet.</translation>
    </message>
    <message>
        <source>The guide &quot;%1&quot; could not be read: %2.</source>
        <translation>Die Programmzeitschrift „%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Tellvane service</source>
        <translation>Tellvane-Dienst</translation>
    </message>
</context>
<context>
    <name>GuideSourceCommands</name>
    <message>
        <source>Refresh Guide</source>
        <translation>Programm aktualisieren</translation>
    </message>
    <message>
        <source>Guide Sources...</source>
        <translation>Programmquellen ...</translation>
    </message>
    <message>
        <source>Programme Guide</source>
        <translation>Programmzeitschrift</translation>
    </message>
    <message>
        <source>Refreshing the programme guide...</source>
        <translation>Die Programmzeitschrift wird aktualisiert ...</translation>
    </message>
    <message>
        <source>Please enter a name for the guide source.</source>
        <translation>Bitte geben Sie einen Namen für die Programmquelle ein.</translation>
    </message>
    <message>
        <source>Please enter the guide&apos;s address or choose its file.</source>
        <translation>Bitte geben Sie die Adresse der Programmzeitschrift ein oder wählen Sie ihre Datei.</translation>
    </message>
    <message>
        <source>There is no guide file %1.</source>
        <translation>Es gibt keine Programmdatei %1.</translation>
    </message>
    <message numerus="yes">
        <source>No more than %n guide sources can be kept.</source>
        <translation>
            <numerusform>Es kann höchstens %n Programmquelle gespeichert werden.</numerusform>
            <numerusform>Es können höchstens %n Programmquellen gespeichert werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; reads this guide already.</source>
        <translation>„%1“ liest diese Programmzeitschrift bereits.</translation>
    </message>
    <message>
        <source>Remove the guide source &quot;%1&quot;?</source>
        <translation>Programmquelle „%1“ entfernen?</translation>
    </message>
</context>
<context>
    <name>GuideSourceDialogs</name>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen ...</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen ...</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>Entfernen ...</translation>
    </message>
    <message>
        <source>Refresh Guide</source>
        <translation>Programm aktualisieren</translation>
    </message>
</context>
<context>
    <name>GuideSources</name>
    <message>
        <source>Cannot create %1</source>
        <translation>%1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The guide source list %1 is damaged; it is read as empty.</source>
        <translation>Die Liste der Programmquellen %1 ist beschädigt; sie wird als leer gelesen.</translation>
    </message>
</context>
<context>
    <name>GuideSourcesDialog</name>
    <message>
        <source>Guide Sources</source>
        <translation>Programmquellen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Address or file</source>
        <translation>Adresse oder Datei</translation>
    </message>
    <message>
        <source>The guides of the service and of your playlist sources are read as well; where two guides have one channel, the one listed first wins.</source>
        <translation>Die Programme des Dienstes und Ihrer Playlist-Quellen werden ebenfalls gelesen; wo zwei Programme einen Sender haben, gilt das zuerst aufgeführte.</translation>
    </message>
    <message>
        <source> h</source>
        <translation> Std.</translation>
    </message>
    <message>
        <source>Refresh at start after:</source>
        <translation>Beim Start aktualisieren nach:</translation>
    </message>
    <message>
        <source>Last refresh: %1</source>
        <translation>Letzte Aktualisierung: %1</translation>
    </message>
    <message>
        <source>Last refresh: never</source>
        <translation>Letzte Aktualisierung: nie</translation>
    </message>
</context>
<context>
    <name>GuideStore</name>
    <message>
        <source>The guide in %1 cannot be read: %2</source>
        <translation>Die Programmzeitschrift in %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it was written by another version of the program; import it again.</source>
        <translation>sie wurde von einer anderen Programmversion geschrieben; bitte erneut importieren.</translation>
    </message>
</context>
<context>
    <name>GuideViews</name>
    <message>
        <source>Cancel reminder</source>
        <translation>Erinnerung aufheben</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Erinnern</translation>
    </message>
    <message>
        <source>Schedule...</source>
        <translation>Sendeplan ...</translation>
    </message>
    <message>
        <source>Programme Guide...</source>
        <translation>Programmzeitschrift ...</translation>
    </message>
    <message>
        <source>Search Programmes...</source>
        <translation>Sendungen suchen ...</translation>
    </message>
</context>
<context>
    <name>HttpGet</name>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>Download refused: the reply is larger than %1</source>
        <translation>Download abgelehnt: die Antwort ist größer als %1</translation>
    </message>
    <message>
        <source>Timed out: no data for %1 ms</source>
        <translation>Zeitüberschreitung: seit %1 ms keine Daten</translation>
    </message>
    <message>
        <source>Invalid address: %1</source>
        <translation>Ungültige Adresse: %1</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Zu viele Weiterleitungen</translation>
    </message>
    <message>
        <source>Redirect refused: %1</source>
        <translation>Weiterleitung abgelehnt: %1</translation>
    </message>
    <message>
        <source>Network error %1</source>
        <translation>Netzwerkfehler %1</translation>
    </message>
    <message>
        <source>Transfer cancelled</source>
        <translation>Übertragung abgebrochen</translation>
    </message>
    <message>
        <source>The download cannot be written: %1</source>
        <translation>Der Download kann nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Tv</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
</context>
<context>
    <name>Metafile</name>
    <message>
        <source>The response is empty.</source>
        <translation>Die Antwort ist leer.</translation>
    </message>
    <message>
        <source>The response is binary data, not a playlist.</source>
        <translation>Die Antwort besteht aus Binärdaten, nicht aus einer Playlist.</translation>
    </message>
    <message>
        <source>The response is larger than %1 MiB and not a stream.</source>
        <translation>Die Antwort ist größer als %1 MiB und kein Stream.</translation>
    </message>
    <message>
        <source>The response is a web page, not a stream or a playlist.</source>
        <translation>Die Antwort ist eine Webseite, kein Stream und keine Playlist.</translation>
    </message>
    <message>
        <source>The response is a document (&lt;%1&gt;), not a stream or a playlist.</source>
        <translation>Die Antwort ist ein Dokument (&lt;%1&gt;), kein Stream und keine Playlist.</translation>
    </message>
    <message>
        <source>The response names no stream address</source>
        <translation>Die Antwort nennt keine Stream-Adresse</translation>
    </message>
    <message>
        <source>The %1 playlist names no stream address</source>
        <translation>Die %1-Playlist nennt keine Stream-Adresse</translation>
    </message>
</context>
<context>
    <name>MetafileResolver</name>
    <message>
        <source>No stream or playlist arrived within %1 seconds (%2).</source>
        <translation>Innerhalb von %1 Sekunden kam kein Stream und keine Playlist an (%2).</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>The playlist names no stream that can be tried.</source>
        <translation>Die Playlist nennt keinen Stream, der versucht werden kann.</translation>
    </message>
    <message>
        <source>Playlists nested more than %1 deep (%2)</source>
        <translation>Playlists mehr als %1 Ebenen tief verschachtelt (%2)</translation>
    </message>
</context>
<context>
    <name>MpvPlayer</name>
    <message>
        <source>Cannot play &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht abgespielt werden: %2</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>connection closed</source>
        <translation>Verbindung geschlossen</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was refused: it is not trusted by this system&apos;s certificate authorities. %1</source>
        <translation>Das Zertifikat des Servers wurde abgelehnt: Die Zertifizierungsstellen dieses Systems vertrauen ihm nicht. %1</translation>
    </message>
    <message numerus="yes">
        <source> (timed out: no answer within %n seconds)</source>
        <translation>
            <numerusform> (Zeitüberschreitung: keine Antwort innerhalb von %n Sekunde)</numerusform>
            <numerusform> (Zeitüberschreitung: keine Antwort innerhalb von %n Sekunden)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The stream stopped (%1) and could not be reconnected after %n attempts. Last attempt: %2</source>
        <translation>
            <numerusform>Der Stream brach ab (%1) und konnte nach %n Versuch nicht wieder verbunden werden. Letzter Versuch: %2</numerusform>
            <numerusform>Der Stream brach ab (%1) und konnte nach %n Versuchen nicht wieder verbunden werden. Letzter Versuch: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot play &quot;%1&quot;: only network streams (%2) are played.</source>
        <translation>„%1“ kann nicht abgespielt werden: nur Netzwerkstreams (%2) werden abgespielt.</translation>
    </message>
</context>
<context>
    <name>NowColumn</name>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Show the programme now on each channel</source>
        <translation>Die laufende Sendung jedes Senders zeigen</translation>
    </message>
</context>
<context>
    <name>NowPlaying</name>
    <message>
        <source>Copy Title</source>
        <translation>Titel kopieren</translation>
    </message>
    <message>
        <source>Recent titles</source>
        <translation>Letzte Titel</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>No channel</source>
        <translation>Kein Sender</translation>
    </message>
</context>
<context>
    <name>PlayerState</name>
    <message>
        <source>Opening media</source>
        <translation>Medium wird geöffnet</translation>
    </message>
    <message>
        <source>Buffering (%1%)</source>
        <translation>Puffern (%1 %)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Reconnecting ...</source>
        <translation>Verbindet erneut ...</translation>
    </message>
</context>
<context>
    <name>PlaylistCommands</name>
    <message>
        <source>Playlists (*.m3u *.m3u8 *.pls)</source>
        <translation>Playlists (*.m3u *.m3u8 *.pls)</translation>
    </message>
    <message>
        <source>Import Playlist</source>
        <translation>Playlist importieren</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Add the channels to:</source>
        <translation>Sender hinzufügen zu:</translation>
    </message>
    <message>
        <source>Export Favorites</source>
        <translation>Favoriten exportieren</translation>
    </message>
    <message>
        <source>Export List</source>
        <translation>Liste exportieren</translation>
    </message>
    <message>
        <source>Playlists (*.m3u)</source>
        <translation>Playlists (*.m3u)</translation>
    </message>
    <message>
        <source>Import Playlist...</source>
        <translation>Playlist importieren ...</translation>
    </message>
    <message>
        <source>Export List...</source>
        <translation>Liste exportieren ...</translation>
    </message>
    <message>
        <source>Export Favorites...</source>
        <translation>Favoriten exportieren ...</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation>%1 wird importiert ...</translation>
    </message>
    <message>
        <source>Cannot import %1. %2</source>
        <translation>%1 kann nicht importiert werden. %2</translation>
    </message>
</context>
<context>
    <name>PlaylistExchange</name>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>No channels added.</source>
        <translation>Keine Sender hinzugefügt.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n channel to %1.</source>
        <translation>
            <numerusform>%n Sender zu „%1“ hinzugefügt.</numerusform>
            <numerusform>%n Sender zu „%1“ hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n channels to %1.</source>
        <translation>
            <numerusform>%n Sender zu „%1“ hinzugefügt.</numerusform>
            <numerusform>%n Sender zu „%1“ hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the list</source>
        <translation>
            <numerusform>%n bereits in der Liste</numerusform>
            <numerusform>%n bereits in der Liste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not a network stream</source>
        <translation>
            <numerusform>%n kein Netzwerkstream</numerusform>
            <numerusform>%n keine Netzwerkstreams</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unusable</source>
        <translation>
            <numerusform>%n unbrauchbar</numerusform>
            <numerusform>%n unbrauchbar</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped: %1.</source>
        <translation>Übersprungen: %1.</translation>
    </message>
</context>
<context>
    <name>PlaylistFile</name>
    <message>
        <source>This file is not a playlist.</source>
        <translation>Diese Datei ist keine Playlist.</translation>
    </message>
    <message>
        <source>This is an HLS media playlist (the segments of one stream), not a list of channels.</source>
        <translation>Dies ist eine HLS-Medien-Playlist (die Segmente eines Streams), keine Senderliste.</translation>
    </message>
    <message>
        <source>This is an HLS variant playlist (one stream in several qualities), not a list of channels.</source>
        <translation>Dies ist eine HLS-Varianten-Playlist (ein Stream in mehreren Qualitäten), keine Senderliste.</translation>
    </message>
    <message>
        <source>The playlist could not be read: %1</source>
        <translation>Die Playlist konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The playlist is too large (%1 MiB; at most %2 MiB).</source>
        <translation>Die Playlist ist zu groß (%1 MiB; höchstens %2 MiB).</translation>
    </message>
    <message>
        <source>The playlist is too large (at most %1 MiB).</source>
        <translation>Die Playlist ist zu groß (höchstens %1 MiB).</translation>
    </message>
</context>
<context>
    <name>PlaylistSourceCommands</name>
    <message>
        <source>Add Playlist Source...</source>
        <translation>Playlist-Quelle hinzufügen ...</translation>
    </message>
    <message>
        <source>Refresh Playlist Sources</source>
        <translation>Playlist-Quellen aktualisieren</translation>
    </message>
    <message>
        <source>Playlist Sources...</source>
        <translation>Playlist-Quellen ...</translation>
    </message>
    <message>
        <source>Please enter a name for the playlist source.</source>
        <translation>Bitte geben Sie einen Namen für die Playlist-Quelle ein.</translation>
    </message>
    <message>
        <source>Please enter the playlist&apos;s address or choose its file.</source>
        <translation>Bitte geben Sie die Adresse der Playlist ein oder wählen Sie ihre Datei.</translation>
    </message>
    <message>
        <source>There is no playlist file %1.</source>
        <translation>Die Playlist-Datei %1 gibt es nicht.</translation>
    </message>
    <message numerus="yes">
        <source>No more than %n playlist sources can be kept.</source>
        <translation>
            <numerusform>Es kann höchstens %n Playlist-Quelle geben.</numerusform>
            <numerusform>Es kann höchstens %n Playlist-Quellen geben.</numerusform>
        </translation>
    </message>
    <message>
        <source>Refreshing %1...</source>
        <translation>%1 wird aktualisiert ...</translation>
    </message>
    <message numerus="yes">
        <source>Refreshing %n playlist sources...</source>
        <translation>
            <numerusform>%n Playlist-Quelle wird aktualisiert ...</numerusform>
            <numerusform>%n Playlist-Quellen werden aktualisiert ...</numerusform>
        </translation>
    </message>
    <message>
        <source>Playlist Sources</source>
        <translation>Playlist-Quellen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; had used up its channel numbers: its channels were numbered anew, and their favourite marks are gone.</source>
        <translation>„%1“ hatte alle Sendernummern aufgebraucht: Die Sender wurden neu nummeriert, ihre Favoriten-Markierungen sind verloren.</translation>
    </message>
    <message>
        <source>Could not refresh &quot;%1&quot;: %2. Its last good list is kept.</source>
        <translation>„%1“ konnte nicht aktualisiert werden: %2. Die letzte funktionierende Liste bleibt erhalten.</translation>
    </message>
    <message>
        <source>Could not refresh &quot;%1&quot;: %2.</source>
        <translation>„%1“ konnte nicht aktualisiert werden: %2.</translation>
    </message>
    <message>
        <source>Remove the playlist source &quot;%1&quot; and its channels?</source>
        <translation>Playlist-Quelle „%1“ samt ihren Sendern entfernen?</translation>
    </message>
    <message>
        <source>%1
Add &quot;%2&quot; as one channel instead?</source>
        <translation>%1
„%2“ stattdessen als einzelnen Sender hinzufügen?</translation>
    </message>
</context>
<context>
    <name>PlaylistSourceDialogs</name>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen ...</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Refresh All</source>
        <translation>Alle aktualisieren</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>Entfernen ...</translation>
    </message>
</context>
<context>
    <name>PlaylistSources</name>
    <message>
        <source>Cannot create %1</source>
        <translation>%1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The list of playlist sources could not be read. It was kept as %1.</source>
        <translation>Die Liste der Playlist-Quellen konnte nicht gelesen werden. Sie wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>The list of playlist sources could not be read (%1).</source>
        <translation>Die Liste der Playlist-Quellen konnte nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>The playlist holds no channels.</source>
        <translation>Die Playlist enthält keine Sender.</translation>
    </message>
    <message>
        <source>The playlist could not be read: %1</source>
        <translation>Die Playlist konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The playlist is too large (at most %1 MiB).</source>
        <translation>Die Playlist ist zu groß (höchstens %1 MiB).</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>%1 kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>The saved list of &quot;%1&quot; could not be read: %2</source>
        <translation>Die gespeicherte Liste von „%1“ konnte nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>PlaylistSourcesDialog</name>
    <message>
        <source>Playlist Sources</source>
        <translation>Playlist-Quellen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Last refresh</source>
        <translation>Zuletzt aktualisiert</translation>
    </message>
    <message>
        <source>Last error</source>
        <translation>Letzter Fehler</translation>
    </message>
    <message>
        <source> h</source>
        <translation> Std.</translation>
    </message>
    <message>
        <source>Refresh at start after:</source>
        <translation>Beim Start aktualisieren nach:</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Guide</source>
        <translation>Programmführer</translation>
    </message>
    <message>
        <source>Tellvane needs the mpv library (libmpv), which your distribution ships (libmpv2 on Debian and Ubuntu). Would you like to open its installation page now?</source>
        <translation>Tellvane benötigt die mpv-Bibliothek (libmpv), die Ihre Distribution mitliefert (libmpv2 unter Debian und Ubuntu). Möchten Sie jetzt die Installationsseite öffnen?</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
</context>
<context>
    <name>ProgrammeNowLine</name>
    <message>
        <source>No programme now</source>
        <translation>Keine Sendung zurzeit</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Danach: %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n min</source>
        <translation>
            <numerusform>%1 von %n Min.</numerusform>
            <numerusform>%1 von %n Min.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgrammeSearchDialog</name>
    <message>
        <source>Search Programmes</source>
        <translation>Sendungen suchen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Erinnern</translation>
    </message>
    <message>
        <source>There is no programme guide yet.</source>
        <translation>Es gibt noch keine Programmzeitschrift.</translation>
    </message>
    <message>
        <source>No programme found.</source>
        <translation>Keine Sendung gefunden.</translation>
    </message>
    <message>
        <source>1 programme found.</source>
        <translation>1 Sendung gefunden.</translation>
    </message>
    <message numerus="yes">
        <source>%n programmes found.</source>
        <translation>
            <numerusform>%n Sendung gefunden.</numerusform>
            <numerusform>%n Sendungen gefunden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The first %n programmes found.</source>
        <translation>
            <numerusform>Die ersten %n gefundenen Sendungen.</numerusform>
            <numerusform>Die ersten %n gefundenen Sendungen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordButton</name>
    <message>
        <source>Record the playing channel</source>
        <translation>Laufenden Sender aufnehmen</translation>
    </message>
    <message>
        <source>Stop Recording (%1:%2)</source>
        <translation>Aufnahme beenden (%1:%2)</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>This programme has already started.</source>
        <translation>Diese Sendung hat bereits begonnen.</translation>
    </message>
</context>
<context>
    <name>ScheduleDialog</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>Sendung</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Erinnern</translation>
    </message>
    <message>
        <source>Schedule - %1</source>
        <translation>Sendeplan – %1</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>There is no programme guide yet.</source>
        <translation>Es gibt noch keine Programmzeitschrift.</translation>
    </message>
    <message>
        <source>The guide has no programmes for this channel.</source>
        <translation>Die Programmzeitschrift hat keine Sendungen für diesen Sender.</translation>
    </message>
    <message>
        <source>The guide has no programmes for this day.</source>
        <translation>Die Programmzeitschrift hat keine Sendungen für diesen Tag.</translation>
    </message>
</context>
<context>
    <name>ScreenSaverInhibitor</name>
    <message>
        <source>Playing a channel</source>
        <translation>Ein Sender wird abgespielt</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Failed to create key %1</source>
        <translation>Schlüssel %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Daten für „%1“ konnten nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>SleepTimer</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel Sleep Timer</source>
        <translation>Ausschalt-Timer abbrechen</translation>
    </message>
    <message>
        <source>Sleep %1 min</source>
        <translation>Aus in %1 Min.</translation>
    </message>
    <message numerus="yes">
        <source>Playback stops in %n minutes</source>
        <translation>
            <numerusform>Wiedergabe endet in %n Minute</numerusform>
            <numerusform>Wiedergabe endet in %n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Stop playback after a while</source>
        <translation>Wiedergabe nach einer Weile beenden</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Please wait ...</source>
        <translation>Bitte warten ...</translation>
    </message>
</context>
<context>
    <name>StreamRecorder</name>
    <message>
        <source>Nothing is playing.</source>
        <translation>Es wird nichts abgespielt.</translation>
    </message>
    <message>
        <source>Cannot record: the folder %1 cannot be created.</source>
        <translation>Aufnahme nicht möglich: Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot record to %1: %2</source>
        <translation>Aufnahme nach %1 nicht möglich: %2</translation>
    </message>
    <message>
        <source>Recording stopped: %1 could not be written (%2). What was recorded is kept.</source>
        <translation>Aufnahme beendet: %1 konnte nicht geschrieben werden (%2). Das bisher Aufgenommene bleibt erhalten.</translation>
    </message>
</context>
<context>
    <name>TellvaneApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Nächster Sender</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Vorheriger Sender</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Fenster anzeigen</translation>
    </message>
    <message>
        <source>Hide window</source>
        <translation>Fenster ausblenden</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>UpdateCommand</name>
    <message>
        <source>Channel list successfully updated. Would you like to visit our website to check software updates?</source>
        <translation>Die Senderliste wurde aktualisiert. Möchten Sie unsere Webseite besuchen, um nach Programm-Updates zu sehen?</translation>
    </message>
</context>
<context>
    <name>UserChannelEdit</name>
    <message>
        <source>Please Select a Category.</source>
        <translation>Bitte wählen Sie eine Kategorie.</translation>
    </message>
    <message>
        <source>Please Enter Name.</source>
        <translation>Bitte geben Sie einen Namen ein.</translation>
    </message>
    <message>
        <source>Please Enter URL.</source>
        <translation>Bitte geben Sie eine URL ein.</translation>
    </message>
    <message>
        <source>Please Select a Type.</source>
        <translation>Bitte wählen Sie einen Typ.</translation>
    </message>
    <message>
        <source>Please Select a Country.</source>
        <translation>Bitte wählen Sie ein Land.</translation>
    </message>
    <message>
        <source>Please Select a Genre.</source>
        <translation>Bitte wählen Sie ein Genre.</translation>
    </message>
    <message>
        <source>A duplicate value was detected. </source>
        <translation>Dieser Wert ist bereits vorhanden. </translation>
    </message>
    <message>
        <source>The Bitrate must be a whole number from 0 to 2147483647, or empty.</source>
        <translation>Die Bitrate muss eine ganze Zahl von 0 bis 2147483647 sein oder leer bleiben.</translation>
    </message>
    <message>
        <source>The %1 must not contain &quot;|&quot; or a line break.</source>
        <translation>Das Feld „%1“ darf kein „|“ und keinen Zeilenumbruch enthalten.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
</context>
<context>
    <name>UserFiles</name>
    <message>
        <source>Cannot create folder %1</source>
        <translation>Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Error reading userdef.dat %1: %2</source>
        <translation>Fehler beim Lesen von userdef.dat %1: %2</translation>
    </message>
    <message>
        <source>line %1 is not a valid user channel</source>
        <translation>Zeile %1 ist kein gültiger eigener Sender</translation>
    </message>
    <message>
        <source>Please, restart application</source>
        <translation>Bitte starten Sie das Programm neu</translation>
    </message>
</context>
<context>
    <name>WindowTray</name>
    <message>
        <source>Keep the radio playing when the window is closed? Tellvane then stays in the tray, where its menu shows the window again or quits. This answer is remembered.</source>
        <translation>Soll das Radio weiterspielen, wenn das Fenster geschlossen wird? Tellvane bleibt dann im Infobereich, wo sein Menü das Fenster wieder anzeigt oder das Programm beendet. Diese Antwort wird gespeichert.</translation>
    </message>
</context>
<context>
    <name>XmltvReader</name>
    <message>
        <source>An element of the guide is larger than %1, more than any guide needs.</source>
        <translation>Ein Element der Programmzeitschrift ist größer als %1, mehr als jede Programmzeitschrift braucht.</translation>
    </message>
    <message>
        <source>The file is not an XMLTV guide: it holds no &lt;tv&gt; element.</source>
        <translation>Die Datei ist keine XMLTV-Programmzeitschrift: Sie enthält kein &lt;tv&gt;-Element.</translation>
    </message>
    <message>
        <source>The guide ends early after line %1: the file is incomplete.</source>
        <translation>Die Programmzeitschrift endet zu früh nach Zeile %1: Die Datei ist unvollständig.</translation>
    </message>
    <message>
        <source>The guide is not well-formed XML at line %1, column %2: %3</source>
        <translation>Die Programmzeitschrift ist in Zeile %1, Spalte %2 kein wohlgeformtes XML: %3</translation>
    </message>
    <message>
        <source>The guide declares entities in its document type, which a guide never needs; it is refused.</source>
        <translation>Die Programmzeitschrift deklariert Entitäten in ihrem Dokumenttyp, was keine Programmzeitschrift braucht; sie wird abgelehnt.</translation>
    </message>
    <message>
        <source>The guide nests its elements deeper than %1 levels.</source>
        <translation>Die Programmzeitschrift verschachtelt ihre Elemente tiefer als %1 Ebenen.</translation>
    </message>
    <message>
        <source>The file is not an XMLTV guide: its root element is &lt;%1&gt;.</source>
        <translation>Die Datei ist keine XMLTV-Programmzeitschrift: Ihr Wurzelelement ist &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>The guide holds more than %1 programmes, more than any guide needs.</source>
        <translation>Die Programmzeitschrift enthält mehr als %1 Sendungen, mehr als jede Programmzeitschrift braucht.</translation>
    </message>
    <message>
        <source>The guide import was cancelled.</source>
        <translation>Der Import der Programmzeitschrift wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The guide file is empty.</source>
        <translation>Die Programmdatei ist leer.</translation>
    </message>
</context>
</TS>
