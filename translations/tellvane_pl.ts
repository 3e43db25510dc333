<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AddGuideSourceDialog</name>
    <message>
        <source>Add Guide Source</source>
        <translation>Dodaj źródło przewodnika</translation>
    </message>
    <message>
        <source>https://.../guide.xml.gz or a file</source>
        <translation>https://.../guide.xml.gz lub plik</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nazwa:</translation>
    </message>
    <message>
        <source>&amp;Address or file:</source>
        <translation>&amp;Adres lub plik:</translation>
    </message>
    <message>
        <source>Guide File</source>
        <translation>Plik przewodnika</translation>
    </message>
    <message>
        <source>XMLTV guides (*.xml *.xml.gz *.gz);;All files (*)</source>
        <translation>Przewodniki XMLTV (*.xml *.xml.gz *.gz);;Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>AddPlaylistSourceDialog</name>
    <message>
        <source>Add Playlist Source</source>
        <translation>Dodaj źródło playlisty</translation>
    </message>
    <message>
        <source>https://... or a file</source>
        <translation>https://... lub plik</translation>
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
        <translation>Wideo</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nazwa:</translation>
    </message>
    <message>
        <source>&amp;Address or file:</source>
        <translation>&amp;Adres lub plik:</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>&amp;Kategoria:</translation>
    </message>
    <message>
        <source>Playlist File</source>
        <translation>Plik playlisty</translation>
    </message>
    <message>
        <source>Playlists (*.m3u *.m3u8 *.pls);;All files (*)</source>
        <translation>Playlisty (*.m3u *.m3u8 *.pls);;Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
</context>
<context>
    <name>BackgroundWork</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>CatalogueLoader</name>
    <message>
        <source>The channel list is damaged (%1, line %2). Please download a new one.</source>
        <translation>Lista kanałów jest uszkodzona (%1, wiersz %2). Pobierz nową.</translation>
    </message>
    <message>
        <source>The channel list is too large for this computer.</source>
        <translation>Lista kanałów jest za duża dla tego komputera.</translation>
    </message>
    <message numerus="yes">
        <source>The channel list is too large for this computer: %n channels.</source>
        <translation>
            <numerusform>Lista kanałów jest za duża dla tego komputera: %n kanał.</numerusform>
            <numerusform>Lista kanałów jest za duża dla tego komputera: %n kanały.</numerusform>
            <numerusform>Lista kanałów jest za duża dla tego komputera: %n kanałów.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CategoryBar</name>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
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
        <translation>Wideo</translation>
    </message>
</context>
<context>
    <name>ChannelActions</name>
    <message>
        <source>Are you sure that you want to permanently delete the selected channel?</source>
        <translation>Czy na pewno trwale usunąć wybrany kanał?</translation>
    </message>
    <message>
        <source>Would you like to add %1 to your favorites?</source>
        <translation>Czy dodać %1 do ulubionych?</translation>
    </message>
    <message>
        <source>Would you like to remove %1 from your favorites?</source>
        <translation>Czy usunąć %1 z ulubionych?</translation>
    </message>
    <message>
        <source>You can only delete or modify the user-defined channels, but you can send us updates, corrections by email %1.  Update will automatically update your channels over the next several days with the requisites updates.</source>
        <translation>Możesz usuwać i zmieniać tylko kanały dodane przez siebie, ale możesz wysłać nam aktualizacje i poprawki e-mailem na adres %1.  „Aktualizuj” w ciągu kilku najbliższych dni automatycznie zaktualizuje Twoje kanały.</translation>
    </message>
</context>
<context>
    <name>ChannelAttributeFile</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: it is larger than %2 MiB.</source>
        <translation>Nie można odczytać %1: plik jest większy niż %2 MiB.</translation>
    </message>
</context>
<context>
    <name>ChannelCommands</name>
    <message>
        <source>This channel comes from a playlist source: it changes when the source is refreshed.</source>
        <translation>Ten kanał pochodzi ze źródła playlisty: zmienia się po odświeżeniu źródła.</translation>
    </message>
</context>
<context>
    <name>ChannelDialog</name>
    <message>
        <source>Add/Update Channel</source>
        <translation>Dodaj/zmień kanał</translation>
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
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Test Channel</source>
        <translation>Testuj kanał</translation>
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
        <translation>Potwierdzam, że kanał działa!</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Dodaj kanał</translation>
    </message>
    <message>
        <source>Category*</source>
        <translation>Kategoria*</translation>
    </message>
    <message>
        <source>Name*</source>
        <translation>Nazwa*</translation>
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
        <translation>Strona WWW</translation>
    </message>
    <message>
        <source>Country*</source>
        <translation>Kraj*</translation>
    </message>
    <message>
        <source>Genre*</source>
        <translation>Gatunek*</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentarz</translation>
    </message>
    <message>
        <source>Only network stream addresses (%1) can be tested.</source>
        <translation>Można testować tylko adresy strumieni sieciowych (%1).</translation>
    </message>
</context>
<context>
    <name>ChannelFinder</name>
    <message>
        <source>Could not find &quot;%1&quot;</source>
        <translation>Nie znaleziono „%1”</translation>
    </message>
</context>
<context>
    <name>ChannelMenu</name>
    <message>
        <source>Watch/Listen</source>
        <translation>Oglądaj/Słuchaj</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Dodaj do ulubionych</translation>
    </message>
    <message>
        <source>Remove from Fav</source>
        <translation>Usuń z ulubionych</translation>
    </message>
    <message>
        <source>Visit Homepage</source>
        <translation>Odwiedź stronę WWW</translation>
    </message>
    <message>
        <source>Update Channel</source>
        <translation>Zmień kanał</translation>
    </message>
    <message>
        <source>Remove Channel</source>
        <translation>Usuń kanał</translation>
    </message>
    <message>
        <source>Rate Channel</source>
        <translation>Oceń kanał</translation>
    </message>
    <message>
        <source>Flag Channel</source>
        <translation>Zgłoś kanał</translation>
    </message>
    <message>
        <source>5 stars</source>
        <translation>5 gwiazdek</translation>
    </message>
    <message>
        <source>4 stars</source>
        <translation>4 gwiazdki</translation>
    </message>
    <message>
        <source>3 stars</source>
        <translation>3 gwiazdki</translation>
    </message>
    <message>
        <source>2 stars</source>
        <translation>2 gwiazdki</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>1 gwiazdka</translation>
    </message>
    <message>
        <source>Work fine</source>
        <translation>Działa</translation>
    </message>
    <message>
        <source>Not working</source>
        <translation>Nie działa</translation>
    </message>
    <message>
        <source>Wrong info</source>
        <translation>Błędne dane</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikat</translation>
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
        <translation>Kanał</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Gatunek</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Ocena</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Komentarze</translation>
    </message>
    <message>
        <source>no</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Teraz</translation>
    </message>
</context>
<context>
    <name>DataSequences</name>
    <message>
        <source>List of channels is outdated. Would you like to download the new one now?</source>
        <translation>Lista kanałów jest nieaktualna. Czy pobrać teraz nową?</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>update list ...</source>
        <translation>aktualizacja listy…</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Nie można utworzyć folderu %1</translation>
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
        <translation> pobieranie  %1 z %2…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Przerwano</translation>
    </message>
    <message>
        <source>Incomplete download</source>
        <translation>Niepełne pobieranie</translation>
    </message>
    <message>
        <source>Unknown protocol</source>
        <translation>Nieznany protokół</translation>
    </message>
    <message>
        <source>Complete!</source>
        <translation>Gotowe!</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Country filter</source>
        <translation>Filtr kraju</translation>
    </message>
    <message>
        <source>All Countries</source>
        <translation>Wszystkie kraje</translation>
    </message>
    <message>
        <source>Source filter</source>
        <translation>Filtr źródła</translation>
    </message>
    <message>
        <source>use right-click menu</source>
        <translation>menu pod prawym przyciskiem</translation>
    </message>
    <message>
        <source>Clear Filter</source>
        <translation>Wyczyść filtr</translation>
    </message>
    <message>
        <source>All sources</source>
        <translation>Wszystkie źródła</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>My channels</source>
        <translation>Moje kanały</translation>
    </message>
</context>
<context>
    <name>FilterDialog</name>
    <message>
        <source>&apos;&apos;%1&apos;&apos; is not a valid integer value</source>
        <translation>„%1” nie jest prawidłową liczbą całkowitą</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtruj</translation>
    </message>
    <message>
        <source>All or part of the file name:</source>
        <translation>Nazwa lub jej część:</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Kraj</translation>
    </message>
    <message>
        <source>All Countries</source>
        <translation>Wszystkie kraje</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Gatunek</translation>
    </message>
    <message>
        <source>All Genres</source>
        <translation>Wszystkie gatunki</translation>
    </message>
    <message>
        <source>Bitrate (at least)</source>
        <translation>Bitrate (co najmniej)</translation>
    </message>
    <message>
        <source>Filter away channels flaged as:</source>
        <translation>Ukryj kanały oznaczone jako:</translation>
    </message>
    <message>
        <source>Works fine</source>
        <translation>Działa</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikat</translation>
    </message>
    <message>
        <source>Not working</source>
        <translation>Nie działa</translation>
    </message>
    <message>
        <source>Wrong info</source>
        <translation>Błędne dane</translation>
    </message>
    <message>
        <source>Spam</source>
        <translation>Spam</translation>
    </message>
    <message>
        <source>Set Filter</source>
        <translation>Zastosuj filtr</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Znajdź:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Uwzględnij wielkość liter</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Kierunek</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>W &amp;górę</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>W &amp;dół</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>Znajdź &amp;następny</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>GlowButton</name>
    <message>
        <source>Favorites</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>Display favorites</source>
        <translation>Pokaż ulubione</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtruj</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Update channels</source>
        <translation>Aktualizuj listę kanałów</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Submit channel</source>
        <translation>Zgłoś kanał</translation>
    </message>
    <message>
        <source>Stop &amp; Start Channel</source>
        <translation>Zatrzymaj i uruchom kanał</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>START CHANNEL</source>
        <translation>URUCHOM KANAŁ</translation>
    </message>
    <message>
        <source>STOP CHANNEL</source>
        <translation>ZATRZYMAJ</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Poprzedni kanał</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Następny kanał</translation>
    </message>
    <message>
        <source>Enter to full screen</source>
        <translation>Pełny ekran</translation>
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
        <translation>Przewodnik programowy po rozpakowaniu przekracza %1, więcej niż potrzebuje jakikolwiek przewodnik.</translation>
    </message>
    <message>
        <source>The guide cannot be read: %1</source>
        <translation>Nie można odczytać przewodnika programowego: %1</translation>
    </message>
    <message>
        <source>The guide cannot be unpacked: zlib did not start.</source>
        <translation>Nie można rozpakować przewodnika programowego: nie uruchomiono zlib.</translation>
    </message>
    <message>
        <source>The guide&apos;s gzip data ends early: the file is incomplete.</source>
        <translation>Dane gzip przewodnika kończą się przedwcześnie: plik jest niekompletny.</translation>
    </message>
    <message>
        <source>The guide&apos;s gzip data is damaged (%1).</source>
        <translation>Dane gzip przewodnika są uszkodzone (%1).</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n bajt</numerusform>
            <numerusform>%n bajty</numerusform>
            <numerusform>%n bajtów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GuideChannelCommand</name>
    <message>
        <source>Choose guide channel...</source>
        <translation>Wybierz kanał przewodnika…</translation>
    </message>
    <message>
        <source>The guide channel could not be saved: %1</source>
        <translation>Nie udało się zapisać kanału przewodnika: %1</translation>
    </message>
</context>
<context>
    <name>GuideChannelDialog</name>
    <message>
        <source>Current guide channel</source>
        <translation>Bieżący kanał przewodnika</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Identyfikator</translation>
    </message>
    <message>
        <source>Choose guide channel</source>
        <translation>Wybierz kanał przewodnika</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no guide channel.</source>
        <translation>„%1” nie ma kanału przewodnika.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; shows the guide of %2 (%3), as you chose.</source>
        <translation>„%1” pokazuje przewodnik kanału %2 (%3), zgodnie z Twoim wyborem.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; shows the guide of %2 (%3), found automatically.</source>
        <translation>„%1” pokazuje przewodnik kanału %2 (%3), znaleziony automatycznie.</translation>
    </message>
    <message>
        <source>Filter by name or id</source>
        <translation>Filtruj po nazwie lub identyfikatorze</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Give up your choice: the channel&apos;s guide is found automatically</source>
        <translation>Porzuć swój wybór: przewodnik kanału zostanie znaleziony automatycznie</translation>
    </message>
</context>
<context>
    <name>GuideDays</name>
    <message>
        <source>Today</source>
        <translation>Dziś</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Jutro</translation>
    </message>
</context>
<context>
    <name>GuideGridDialog</name>
    <message>
        <source>Programme Guide</source>
        <translation>Przewodnik programowy</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Teraz</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Przypomnij</translation>
    </message>
    <message>
        <source>The guide has no programmes for the favourites or the channels shown.</source>
        <translation>Przewodnik nie ma audycji dla ulubionych ani dla pokazanych kanałów.</translation>
    </message>
    <message>
        <source>There is no programme guide yet.</source>
        <translation>Nie ma jeszcze przewodnika programowego.</translation>
    </message>
</context>
<context>
    <name>GuideImport</name>
    <message>
        <source>The guide cannot be written to %1: %2</source>
        <translation>Nie można zapisać przewodnika programowego w %1: %2</translation>
    </message>
    <message>
        <source>The guide names more than %1 channels, more than any guide needs.</source>
        <translation>Przewodnik programowy wymienia ponad %1 kanałów, więcej niż potrzebuje jakikolwiek przewodnik.</translation>
    </message>
    <message>
        <source>The guide file %1 cannot be read: %2</source>
        <translation>Nie można odczytać pliku przewodnika %1: %2</translation>
    </message>
    <message>
        <source>The guide folder %1 cannot be made.</source>
        <translation>Nie można utworzyć folderu przewodnika %1.</translation>
    </message>
</context>
<context>
    <name>GuideRefresh</name>
    <message>
        <source>The guide folder %1 cannot be made.</source>
        <translation>Nie można utworzyć folderu przewodnika %1.</translation>
    </message>
    <message>
        <source>The guide &quot;%1&quot; has no file %2.</source>
        <translation>Przewodnik „%1” nie ma pliku %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>the server answered %1 without a guide</source>
        <translation>serwer odpowiedział %1 bez przewodnika</translation>
    </message>
    <message>
        <source>Could not fetch the guide &quot;%1&quot;: %2. Its last copy is used.</source>
        <translation>Nie udało się pobrać przewodnika „%1”: %2. Używana jest jego ostatnia kopia.</translation>
    </message>
    <message>
        <source>Could not fetch the guide &quot;%1&quot;: %2.</source>
        <translation>Nie udało się pobrać przewodnika „%1”: %2.</translation>
    </message>
    <message>
        <source>The guide could not be updated: %1. The last guide is kept.</source>
        <translation>Nie udało się zaktualizować przewodnika: %1. Zachowano ostatni przewodnik.</translation>
    </message>
    <message>
        <source>The guide &quot;%1&quot; could not be read: %2. Its last copy is used.</source>
        <translation>Nie udało się odczytać przewodnika „%1”: %2. Używana jest jego ostatnia kopia.</translation>
    </message>
    <message>
        <source>The guide &quot;%1&quot; could not be read: %2.</source>
        <translation>Nie udało się odczytać przewodnika „%1”: %2.</translation>
    </message>
    <message>
        <source>Tellvane service</source>
        <translation>usługa Tellvane</translation>
    </message>
</context>
<context>
    <name>GuideSourceCommands</name>
    <message>
        <source>Refresh Guide</source>
        <translation>Odśwież przewodnik</translation>
    </message>
    <message>
        <source>Guide Sources...</source>
        <translation>Źródła przewodnika…</translation>
    </message>
    <message>
        <source>Programme Guide</source>
        <translation>Przewodnik programowy</translation>
    </message>
    <message>
        <source>Refreshing the programme guide...</source>
        <translation>Odświeżanie przewodnika programowego…</translation>
    </message>
    <message>
        <source>Please enter a name for the guide source.</source>
        <translation>Podaj nazwę źródła przewodnika.</translation>
    </message>
    <message>
        <source>Please enter the guide&apos;s address or choose its file.</source>
        <translation>Podaj adres przewodnika lub wybierz jego plik.</translation>
    </message>
    <message>
        <source>There is no guide file %1.</source>
        <translation>Plik przewodnika %1 nie istnieje.</translation>
    </message>
    <message numerus="yes">
        <source>No more than %n guide sources can be kept.</source>
        <translation>
            <numerusform>Można zachować najwyżej %n źródło przewodnika.</numerusform>
            <numerusform>Można zachować najwyżej %n źródła przewodnika.</numerusform>
            <numerusform>Można zachować najwyżej %n źródeł przewodnika.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; reads this guide already.</source>
        <translation>„%1” już czyta ten przewodnik.</translation>
    </message>
    <message>
        <source>Remove the guide source &quot;%1&quot;?</source>
        <translation>Usunąć źródło przewodnika „%1”?</translation>
    </message>
</context>
<context>
    <name>GuideSourceDialogs</name>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj…</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Dodaj…</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>Usuń…</translation>
    </message>
    <message>
        <source>Refresh Guide</source>
        <translation>Odśwież przewodnik</translation>
    </message>
</context>
<context>
    <name>GuideSources</name>
    <message>
        <source>Cannot create %1</source>
        <translation>Nie można utworzyć %1</translation>
    </message>
    <message>
        <source>The guide source list %1 is damaged; it is read as empty.</source>
        <translation>Lista źródeł przewodnika %1 jest uszkodzona; jest odczytywana jako pusta.</translation>
    </message>
</context>
<context>
    <name>GuideSourcesDialog</name>
    <message>
        <source>Guide Sources</source>
        <translation>Źródła przewodnika</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Address or file</source>
        <translation>Adres lub plik</translation>
    </message>
    <message>
        <source>The guides of the service and of your playlist sources are read as well; where two guides have one channel, the one listed first wins.</source>
        <translation>Odczytywane są też przewodniki usługi i Twoich źródeł playlist; gdy dwa przewodniki mają ten sam kanał, wygrywa ten wymieniony wcześniej.</translation>
    </message>
    <message>
        <source> h</source>
        <translation> godz.</translation>
    </message>
    <message>
        <source>Refresh at start after:</source>
        <translation>Odśwież przy starcie po:</translation>
    </message>
    <message>
        <source>Last refresh: %1</source>
        <translation>Ostatnie odświeżenie: %1</translation>
    </message>
    <message>
        <source>Last refresh: never</source>
        <translation>Ostatnie odświeżenie: nigdy</translation>
    </message>
</context>
<context>
    <name>GuideStore</name>
    <message>
        <source>The guide in %1 cannot be read: %2</source>
        <translation>Nie można odczytać przewodnika w %1: %2</translation>
    </message>
    <message>
        <source>it was written by another version of the program; import it again.</source>
        <translation>został zapisany przez inną wersję programu; zaimportuj go ponownie.</translation>
    </message>
</context>
<context>
    <name>GuideViews</name>
    <message>
        <source>Cancel reminder</source>
        <translation>Anuluj przypomnienie</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Przypomnij</translation>
    </message>
    <message>
        <source>Schedule...</source>
        <translation>Ramówka…</translation>
    </message>
    <message>
        <source>Programme Guide...</source>
        <translation>Przewodnik programowy…</translation>
    </message>
    <message>
        <source>Search Programmes...</source>
        <translation>Szukaj audycji…</translation>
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
        <translation>%1 bajtów</translation>
    </message>
    <message>
        <source>Download refused: the reply is larger than %1</source>
        <translation>Odrzucono pobieranie: odpowiedź jest większa niż %1</translation>
    </message>
    <message>
        <source>Timed out: no data for %1 ms</source>
        <translation>Przekroczono czas: brak danych przez %1 ms</translation>
    </message>
    <message>
        <source>Invalid address: %1</source>
        <translation>Nieprawidłowy adres: %1</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Zbyt wiele przekierowań</translation>
    </message>
    <message>
        <source>Redirect refused: %1</source>
        <translation>Odrzucono przekierowanie: %1</translation>
    </message>
    <message>
        <source>Network error %1</source>
        <translation>Błąd sieci %1</translation>
    </message>
    <message>
        <source>Transfer cancelled</source>
        <translation>Przerwano transfer</translation>
    </message>
    <message>
        <source>The download cannot be written: %1</source>
        <translation>Nie można zapisać pobieranych danych: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Ulubione</translation>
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
        <translation>Wideo</translation>
    </message>
</context>
<context>
    <name>Metafile</name>
    <message>
        <source>The response is empty.</source>
        <translation>Odpowiedź jest pusta.</translation>
    </message>
    <message>
        <source>The response is binary data, not a playlist.</source>
        <translation>Odpowiedź to dane binarne, a nie playlista.</translation>
    </message>
    <message>
        <source>The response is larger than %1 MiB and not a stream.</source>
        <translation>Odpowiedź jest większa niż %1 MiB i nie jest strumieniem.</translation>
    </message>
    <message>
        <source>The response is a web page, not a stream or a playlist.</source>
        <translation>Odpowiedź to strona WWW, a nie strumień ani playlista.</translation>
    </message>
    <message>
        <source>The response is a document (&lt;%1&gt;), not a stream or a playlist.</source>
        <translation>Odpowiedź to dokument (&lt;%1&gt;), a nie strumień ani playlista.</translation>
    </message>
    <message>
        <source>The response names no stream address</source>
        <translation>Odpowiedź nie zawiera adresu strumienia</translation>
    </message>
    <message>
        <source>The %1 playlist names no stream address</source>
        <translation>Playlista %1 nie zawiera adresu strumienia</translation>
    </message>
</context>
<context>
    <name>MetafileResolver</name>
    <message>
        <source>No stream or playlist arrived within %1 seconds (%2).</source>
        <translation>W ciągu %1 s nie nadszedł żaden strumień ani playlista (%2).</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>przekroczono czas</translation>
    </message>
    <message>
        <source>The playlist names no stream that can be tried.</source>
        <translation>Playlista nie zawiera strumienia, który można wypróbować.</translation>
    </message>
    <message>
        <source>Playlists nested more than %1 deep (%2)</source>
        <translation>Playlisty zagnieżdżone na ponad %1 poziomach (%2)</translation>
    </message>
</context>
<context>
    <name>MpvPlayer</name>
    <message>
        <source>Cannot play &quot;%1&quot;: %2</source>
        <translation>Nie można odtworzyć „%1”: %2</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>przekroczono czas</translation>
    </message>
    <message>
        <source>connection closed</source>
        <translation>połączenie zamknięte</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was refused: it is not trusted by this system&apos;s certificate authorities. %1</source>
        <translation>Odrzucono certyfikat serwera: urzędy certyfikacji tego systemu go nie uznają. %1</translation>
    </message>
    <message numerus="yes">
        <source> (timed out: no answer within %n seconds)</source>
        <translation>
            <numerusform> (przekroczono czas: brak odpowiedzi przez %n sekundę)</numerusform>
            <numerusform> (przekroczono czas: brak odpowiedzi przez %n sekundy)</numerusform>
            <numerusform> (przekroczono czas: brak odpowiedzi przez %n sekund)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The stream stopped (%1) and could not be reconnected after %n attempts. Last attempt: %2</source>
        <translation>
            <numerusform>Strumień się zatrzymał (%1) i nie udało się go wznowić po %n próbie. Ostatnia próba: %2</numerusform>
            <numerusform>Strumień się zatrzymał (%1) i nie udało się go wznowić po %n próbach. Ostatnia próba: %2</numerusform>
            <numerusform>Strumień się zatrzymał (%1) i nie udało się go wznowić po %n próbach. Ostatnia próba: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot play &quot;%1&quot;: only network streams (%2) are played.</source>
        <translation>Nie można odtworzyć „%1”: odtwarzane są tylko strumienie sieciowe (%2).</translation>
    </message>
</context>
<context>
    <name>NowColumn</name>
    <message>
        <source>Now</source>
        <translation>Teraz</translation>
    </message>
    <message>
        <source>Show the programme now on each channel</source>
        <translation>Pokaż bieżącą audycję każdego kanału</translation>
    </message>
</context>
<context>
    <name>NowPlaying</name>
    <message>
        <source>Copy Title</source>
        <translation>Kopiuj tytuł</translation>
    </message>
    <message>
        <source>Recent titles</source>
        <translation>Ostatnie utwory</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymano</translation>
    </message>
    <message>
        <source>No channel</source>
        <translation>Brak kanału</translation>
    </message>
</context>
<context>
    <name>PlayerState</name>
    <message>
        <source>Opening media</source>
        <translation>Otwieranie</translation>
    </message>
    <message>
        <source>Buffering (%1%)</source>
        <translation>Buforowanie (%1%)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymano</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Odtwarzanie</translation>
    </message>
    <message>
        <source>Reconnecting ...</source>
        <translation>Ponowne łączenie…</translation>
    </message>
</context>
<context>
    <name>PlaylistCommands</name>
    <message>
        <source>Playlists (*.m3u *.m3u8 *.pls)</source>
        <translation>Playlisty (*.m3u *.m3u8 *.pls)</translation>
    </message>
    <message>
        <source>Import Playlist</source>
        <translation>Importuj playlistę</translation>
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
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Add the channels to:</source>
        <translation>Dodaj kanały do:</translation>
    </message>
    <message>
        <source>Export Favorites</source>
        <translation>Eksportuj ulubione</translation>
    </message>
    <message>
        <source>Export List</source>
        <translation>Eksportuj listę</translation>
    </message>
    <message>
        <source>Playlists (*.m3u)</source>
        <translation>Playlisty (*.m3u)</translation>
    </message>
    <message>
        <source>Import Playlist...</source>
        <translation>Importuj playlistę…</translation>
    </message>
    <message>
        <source>Export List...</source>
        <translation>Eksportuj listę…</translation>
    </message>
    <message>
        <source>Export Favorites...</source>
        <translation>Eksportuj ulubione…</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation>Importowanie %1…</translation>
    </message>
    <message>
        <source>Cannot import %1. %2</source>
        <translation>Nie można zaimportować %1. %2</translation>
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
        <translation>Wideo</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>No channels added.</source>
        <translation>Nie dodano żadnych kanałów.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n channel to %1.</source>
        <translation>
            <numerusform>Dodano %n kanał do „%1”.</numerusform>
            <numerusform>Dodano %n kanał do „%1”.</numerusform>
            <numerusform>Dodano %n kanał do „%1”.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n channels to %1.</source>
        <translation>
            <numerusform>Dodano %n kanał do „%1”.</numerusform>
            <numerusform>Dodano %n kanały do „%1”.</numerusform>
            <numerusform>Dodano %n kanałów do „%1”.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the list</source>
        <translation>
            <numerusform>%n już na liście</numerusform>
            <numerusform>%n już na liście</numerusform>
            <numerusform>%n już na liście</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not a network stream</source>
        <translation>
            <numerusform>%n nie jest strumieniem sieciowym</numerusform>
            <numerusform>%n nie są strumieniami sieciowymi</numerusform>
            <numerusform>%n nie jest strumieniami sieciowymi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unusable</source>
        <translation>
            <numerusform>%n bezużyteczny</numerusform>
            <numerusform>%n bezużyteczne</numerusform>
            <numerusform>%n bezużytecznych</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped: %1.</source>
        <translation>Pominięto: %1.</translation>
    </message>
</context>
<context>
    <name>PlaylistFile</name>
    <message>
        <source>This file is not a playlist.</source>
        <translation>Ten plik nie jest playlistą.</translation>
    </message>
    <message>
        <source>This is an HLS media playlist (the segments of one stream), not a list of channels.</source>
        <translation>To playlista mediów HLS (segmenty jednego strumienia), a nie lista kanałów.</translation>
    </message>
    <message>
        <source>This is an HLS variant playlist (one stream in several qualities), not a list of channels.</source>
        <translation>To playlista wariantów HLS (jeden strumień w kilku jakościach), a nie lista kanałów.</translation>
    </message>
    <message>
        <source>The playlist could not be read: %1</source>
        <translation>Nie udało się odczytać playlisty: %1</translation>
    </message>
    <message>
        <source>The playlist is too large (%1 MiB; at most %2 MiB).</source>
        <translation>Playlista jest za duża (%1 MiB; najwyżej %2 MiB).</translation>
    </message>
    <message>
        <source>The playlist is too large (at most %1 MiB).</source>
        <translation>Playlista jest za duża (najwyżej %1 MiB).</translation>
    </message>
</context>
<context>
    <name>PlaylistSourceCommands</name>
    <message>
        <source>Add Playlist Source...</source>
        <translation>Dodaj źródło playlisty…</translation>
    </message>
    <message>
        <source>Refresh Playlist Sources</source>
        <translation>Odśwież źródła playlist</translation>
    </message>
    <message>
        <source>Playlist Sources...</source>
        <translation>Źródła playlist…</translation>
    </message>
    <message>
        <source>Please enter a name for the playlist source.</source>
        <translation>Podaj nazwę źródła playlisty.</translation>
    </message>
    <message>
        <source>Please enter the playlist&apos;s address or choose its file.</source>
        <translation>Podaj adres playlisty lub wybierz jej plik.</translation>
    </message>
    <message>
        <source>There is no playlist file %1.</source>
        <translation>Plik playlisty %1 nie istnieje.</translation>
    </message>
    <message numerus="yes">
        <source>No more than %n playlist sources can be kept.</source>
        <translation>
            <numerusform>Można mieć najwyżej %n źródło playlisty.</numerusform>
            <numerusform>Można mieć najwyżej %n źródła playlist.</numerusform>
            <numerusform>Można mieć najwyżej %n źródeł playlist.</numerusform>
        </translation>
    </message>
    <message>
        <source>Refreshing %1...</source>
        <translation>Odświeżanie %1…</translation>
    </message>
    <message numerus="yes">
        <source>Refreshing %n playlist sources...</source>
        <translation>
            <numerusform>Odświeżanie %n źródła playlisty…</numerusform>
            <numerusform>Odświeżanie %n źródeł playlist…</numerusform>
            <numerusform>Odświeżanie %n źródeł playlist…</numerusform>
        </translation>
    </message>
    <message>
        <source>Playlist Sources</source>
        <translation>Źródła playlist</translation>
    </message>
    <message>
        <source>&quot;%1&quot; had used up its channel numbers: its channels were numbered anew, and their favourite marks are gone.</source>
        <translation>„%1” wyczerpało numery kanałów: kanały ponumerowano od nowa, a ich oznaczenia ulubionych zniknęły.</translation>
    </message>
    <message>
        <source>Could not refresh &quot;%1&quot;: %2. Its last good list is kept.</source>
        <translation>Nie udało się odświeżyć „%1”: %2. Zachowano ostatnią poprawną listę.</translation>
    </message>
    <message>
        <source>Could not refresh &quot;%1&quot;: %2.</source>
        <translation>Nie udało się odświeżyć „%1”: %2.</translation>
    </message>
    <message>
        <source>Remove the playlist source &quot;%1&quot; and its channels?</source>
        <translation>Usunąć źródło playlisty „%1” i jego kanały?</translation>
    </message>
    <message>
        <source>%1
Add &quot;%2&quot; as one channel instead?</source>
        <translation>%1
Dodać „%2” jako jeden kanał?</translation>
    </message>
</context>
<context>
    <name>PlaylistSourceDialogs</name>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj…</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Refresh All</source>
        <translation>Odśwież wszystkie</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>Usuń…</translation>
    </message>
</context>
<context>
    <name>PlaylistSources</name>
    <message>
        <source>Cannot create %1</source>
        <translation>Nie można utworzyć %1</translation>
    </message>
    <message>
        <source>The list of playlist sources could not be read. It was kept as %1.</source>
        <translation>Nie udało się odczytać listy źródeł playlist. Zachowano ją jako %1.</translation>
    </message>
    <message>
        <source>The list of playlist sources could not be read (%1).</source>
        <translation>Nie udało się odczytać listy źródeł playlist (%1).</translation>
    </message>
    <message>
        <source>The playlist holds no channels.</source>
        <translation>Playlista nie zawiera kanałów.</translation>
    </message>
    <message>
        <source>The playlist could not be read: %1</source>
        <translation>Nie udało się odczytać playlisty: %1</translation>
    </message>
    <message>
        <source>The playlist is too large (at most %1 MiB).</source>
        <translation>Playlista jest za duża (najwyżej %1 MiB).</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>Nie można usunąć %1: %2</translation>
    </message>
    <message>
        <source>The saved list of &quot;%1&quot; could not be read: %2</source>
        <translation>Nie udało się odczytać zapisanej listy „%1”: %2</translation>
    </message>
</context>
<context>
    <name>PlaylistSourcesDialog</name>
    <message>
        <source>Playlist Sources</source>
        <translation>Źródła playlist</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>Last refresh</source>
        <translation>Ostatnie odświeżenie</translation>
    </message>
    <message>
        <source>Last error</source>
        <translation>Ostatni błąd</translation>
    </message>
    <message>
        <source> h</source>
        <translation> godz.</translation>
    </message>
    <message>
        <source>Refresh at start after:</source>
        <translation>Odśwież przy starcie po:</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nigdy</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Guide</source>
        <translation>Przewodnik po programie</translation>
    </message>
    <message>
        <source>Tellvane needs the mpv library (libmpv), which your distribution ships (libmpv2 on Debian and Ubuntu). Would you like to open its installation page now?</source>
        <translation>Tellvane potrzebuje biblioteki mpv (libmpv), którą dostarcza Twoja dystrybucja (libmpv2 w Debianie i Ubuntu). Czy otworzyć teraz stronę instalacji?</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
</context>
<context>
    <name>ProgrammeNowLine</name>
    <message>
        <source>No programme now</source>
        <translation>Teraz brak audycji</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Następnie: %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n min</source>
        <translation>
            <numerusform>%1 z %n min</numerusform>
            <numerusform>%1 z %n min</numerusform>
            <numerusform>%1 z %n min</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgrammeSearchDialog</name>
    <message>
        <source>Search Programmes</source>
        <translation>Szukaj audycji</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanał</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Przypomnij</translation>
    </message>
    <message>
        <source>There is no programme guide yet.</source>
        <translation>Nie ma jeszcze przewodnika programowego.</translation>
    </message>
    <message>
        <source>No programme found.</source>
        <translation>Nie znaleziono audycji.</translation>
    </message>
    <message>
        <source>1 programme found.</source>
        <translation>Znaleziono 1 audycję.</translation>
    </message>
    <message numerus="yes">
        <source>%n programmes found.</source>
        <translation>
            <numerusform>Znaleziono %n audycję.</numerusform>
            <numerusform>Znaleziono %n audycje.</numerusform>
            <numerusform>Znaleziono %n audycji.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The first %n programmes found.</source>
        <translation>
            <numerusform>Pierwsze znalezione audycje: %n.</numerusform>
            <numerusform>Pierwsze znalezione audycje: %n.</numerusform>
            <numerusform>Pierwsze znalezione audycje: %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordButton</name>
    <message>
        <source>Record the playing channel</source>
        <translation>Nagrywaj odtwarzany kanał</translation>
    </message>
    <message>
        <source>Stop Recording (%1:%2)</source>
        <translation>Zatrzymaj nagrywanie (%1:%2)</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nagrywaj</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>This programme has already started.</source>
        <translation>Ta audycja już się rozpoczęła.</translation>
    </message>
</context>
<context>
    <name>ScheduleDialog</name>
    <message>
        <source>Time</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>Audycja</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Przypomnij</translation>
    </message>
    <message>
        <source>Schedule - %1</source>
        <translation>Ramówka – %1</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Teraz</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Przypomnienie</translation>
    </message>
    <message>
        <source>There is no programme guide yet.</source>
        <translation>Nie ma jeszcze przewodnika programowego.</translation>
    </message>
    <message>
        <source>The guide has no programmes for this channel.</source>
        <translation>Przewodnik nie ma audycji dla tego kanału.</translation>
    </message>
    <message>
        <source>The guide has no programmes for this day.</source>
        <translation>Przewodnik nie ma audycji na ten dzień.</translation>
    </message>
</context>
<context>
    <name>ScreenSaverInhibitor</name>
    <message>
        <source>Playing a channel</source>
        <translation>Odtwarzanie kanału</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Failed to create key %1</source>
        <translation>Nie udało się utworzyć klucza %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Nie udało się zapisać danych dla „%1”</translation>
    </message>
</context>
<context>
    <name>SleepTimer</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel Sleep Timer</source>
        <translation>Anuluj wyłącznik czasowy</translation>
    </message>
    <message>
        <source>Sleep %1 min</source>
        <translation>Wyłącz za %1 min</translation>
    </message>
    <message numerus="yes">
        <source>Playback stops in %n minutes</source>
        <translation>
            <numerusform>Odtwarzanie zatrzyma się za %n minutę</numerusform>
            <numerusform>Odtwarzanie zatrzyma się za %n minuty</numerusform>
            <numerusform>Odtwarzanie zatrzyma się za %n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Wyłącznik</translation>
    </message>
    <message>
        <source>Stop playback after a while</source>
        <translation>Zatrzymaj odtwarzanie po pewnym czasie</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Please wait ...</source>
        <translation>Proszę czekać…</translation>
    </message>
</context>
<context>
    <name>StreamRecorder</name>
    <message>
        <source>Nothing is playing.</source>
        <translation>Nic nie jest odtwarzane.</translation>
    </message>
    <message>
        <source>Cannot record: the folder %1 cannot be created.</source>
        <translation>Nie można nagrywać: nie można utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>Cannot record to %1: %2</source>
        <translation>Nie można nagrywać do %1: %2</translation>
    </message>
    <message>
        <source>Recording stopped: %1 could not be written (%2). What was recorded is kept.</source>
        <translation>Nagrywanie zatrzymane: nie udało się zapisać %1 (%2). Dotychczasowe nagranie zostaje zachowane.</translation>
    </message>
</context>
<context>
    <name>TellvaneApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Następny kanał</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Poprzedni kanał</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Pokaż okno</translation>
    </message>
    <message>
        <source>Hide window</source>
        <translation>Ukryj okno</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>UpdateCommand</name>
    <message>
        <source>Channel list successfully updated. Would you like to visit our website to check software updates?</source>
        <translation>Lista kanałów została zaktualizowana. Czy odwiedzić naszą stronę, aby sprawdzić aktualizacje programu?</translation>
    </message>
</context>
<context>
    <name>UserChannelEdit</name>
    <message>
        <source>Please Select a Category.</source>
        <translation>Wybierz kategorię.</translation>
    </message>
    <message>
        <source>Please Enter Name.</source>
        <translation>Podaj nazwę.</translation>
    </message>
    <message>
        <source>Please Enter URL.</source>
        <translation>Podaj adres URL.</translation>
    </message>
    <message>
        <source>Please Select a Type.</source>
        <translation>Wybierz typ.</translation>
    </message>
    <message>
        <source>Please Select a Country.</source>
        <translation>Wybierz kraj.</translation>
    </message>
    <message>
        <source>Please Select a Genre.</source>
        <translation>Wybierz gatunek.</translation>
    </message>
    <message>
        <source>A duplicate value was detected. </source>
        <translation>Wykryto powtórzoną wartość. </translation>
    </message>
    <message>
        <source>The Bitrate must be a whole number from 0 to 2147483647, or empty.</source>
        <translation>Bitrate musi być liczbą całkowitą od 0 do 2147483647 lub pozostać puste.</translation>
    </message>
    <message>
        <source>The %1 must not contain &quot;|&quot; or a line break.</source>
        <translation>Pole „%1” nie może zawierać znaku „|” ani podziału wiersza.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Strona WWW</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentarz</translation>
    </message>
</context>
<context>
    <name>UserFiles</name>
    <message>
        <source>Cannot create folder %1</source>
        <translation>Nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>Error reading userdef.dat %1: %2</source>
        <translation>Błąd odczytu userdef.dat %1: %2</translation>
    </message>
    <message>
        <source>line %1 is not a valid user channel</source>
        <translation>wiersz %1 nie jest prawidłowym kanałem użytkownika</translation>
    </message>
    <message>
        <source>Please, restart application</source>
        <translation>Uruchom program ponownie</translation>
    </message>
</context>
<context>
    <name>WindowTray</name>
    <message>
        <source>Keep the radio playing when the window is closed? Tellvane then stays in the tray, where its menu shows the window again or quits. This answer is remembered.</source>
        <translation>Czy radio ma grać dalej po zamknięciu okna? Tellvane pozostanie wtedy w zasobniku systemowym, gdzie jego menu ponownie pokazuje okno lub zamyka program. Ta odpowiedź zostanie zapamiętana.</translation>
    </message>
</context>
<context>
    <name>XmltvReader</name>
    <message>
        <source>An element of the guide is larger than %1, more than any guide needs.</source>
        <translation>Element przewodnika przekracza %1, więcej niż potrzebuje jakikolwiek przewodnik.</translation>
    </message>
    <message>
        <source>The file is not an XMLTV guide: it holds no &lt;tv&gt; element.</source>
        <translation>Plik nie jest przewodnikiem XMLTV: nie zawiera elementu &lt;tv&gt;.</translation>
    </message>
    <message>
        <source>The guide ends early after line %1: the file is incomplete.</source>
        <translation>Przewodnik kończy się przedwcześnie po wierszu %1: plik jest niekompletny.</translation>
    </message>
    <message>
        <source>The guide is not well-formed XML at line %1, column %2: %3</source>
        <translation>Przewodnik nie jest poprawnym XML w wierszu %1, kolumnie %2: %3</translation>
    </message>
    <message>
        <source>The guide declares entities in its document type, which a guide never needs; it is refused.</source>
        <translation>Przewodnik deklaruje encje w typie dokumentu, czego żaden przewodnik nie potrzebuje; został odrzucony.</translation>
    </message>
    <message>
        <source>The guide nests its elements deeper than %1 levels.</source>
        <translation>Przewodnik zagnieżdża elementy głębiej niż na %1 poziomach.</translation>
    </message>
    <message>
        <source>The file is not an XMLTV guide: its root element is &lt;%1&gt;.</source>
        <translation>Plik nie jest przewodnikiem XMLTV: jego elementem głównym jest &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>The guide holds more than %1 programmes, more than any guide needs.</source>
        <translation>Przewodnik zawiera ponad %1 audycji, więcej niż potrzebuje jakikolwiek przewodnik.</translation>
    </message>
    <message>
        <source>The guide import was cancelled.</source>
        <translation>Import przewodnika został anulowany.</translation>
    </message>
    <message>
        <source>The guide file is empty.</source>
        <translation>Plik przewodnika jest pusty.</translation>
    </message>
</context>
</TS>
