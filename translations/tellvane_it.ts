<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AddGuideSourceDialog</name>
    <message>
        <source>Add Guide Source</source>
        <translation>Aggiungi sorgente guida</translation>
    </message>
    <message>
        <source>https://.../guide.xml.gz or a file</source>
        <translation>https://.../guide.xml.gz o un file</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>&amp;Address or file:</source>
        <translation>&amp;Indirizzo o file:</translation>
    </message>
    <message>
        <source>Guide File</source>
        <translation>File della guida</translation>
    </message>
    <message>
        <source>XMLTV guides (*.xml *.xml.gz *.gz);;All files (*)</source>
        <translation>Guide XMLTV (*.xml *.xml.gz *.gz);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>AddPlaylistSourceDialog</name>
    <message>
        <source>Add Playlist Source</source>
        <translation>Aggiungi sorgente playlist</translation>
    </message>
    <message>
        <source>https://... or a file</source>
        <translation>https://... o un file</translation>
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
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>&amp;Address or file:</source>
        <translation>&amp;Indirizzo o file:</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>&amp;Categoria:</translation>
    </message>
    <message>
        <source>Playlist File</source>
        <translation>File playlist</translation>
    </message>
    <message>
        <source>Playlists (*.m3u *.m3u8 *.pls);;All files (*)</source>
        <translation>Playlist (*.m3u *.m3u8 *.pls);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
</context>
<context>
    <name>BackgroundWork</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CatalogueLoader</name>
    <message>
        <source>The channel list is damaged (%1, line %2). Please download a new one.</source>
        <translation>L’elenco dei canali è danneggiato (%1, riga %2). Scaricane uno nuovo.</translation>
    </message>
    <message>
        <source>The channel list is too large for this computer.</source>
        <translation>L’elenco dei canali è troppo grande per questo computer.</translation>
    </message>
    <message numerus="yes">
        <source>The channel list is too large for this computer: %n channels.</source>
        <translation>
            <numerusform>L’elenco dei canali è troppo grande per questo computer: %n canale.</numerusform>
            <numerusform>L’elenco dei canali è troppo grande per questo computer: %n canali.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CategoryBar</name>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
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
        <translation>Eliminare definitivamente il canale selezionato?</translation>
    </message>
    <message>
        <source>Would you like to add %1 to your favorites?</source>
        <translation>Aggiungere %1 ai preferiti?</translation>
    </message>
    <message>
        <source>Would you like to remove %1 from your favorites?</source>
        <translation>Rimuovere %1 dai preferiti?</translation>
    </message>
    <message>
        <source>You can only delete or modify the user-defined channels, but you can send us updates, corrections by email %1.  Update will automatically update your channels over the next several days with the requisites updates.</source>
        <translation>Puoi eliminare o modificare solo i canali aggiunti da te, ma puoi inviarci aggiornamenti e correzioni via e-mail a %1.  «Aggiorna» aggiornerà automaticamente i tuoi canali nei prossimi giorni.</translation>
    </message>
</context>
<context>
    <name>ChannelAttributeFile</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: it is larger than %2 MiB.</source>
        <translation>Impossibile leggere %1: supera %2 MiB.</translation>
    </message>
</context>
<context>
    <name>ChannelCommands</name>
    <message>
        <source>This channel comes from a playlist source: it changes when the source is refreshed.</source>
        <translation>Questo canale proviene da una sorgente playlist: cambia quando la sorgente viene aggiornata.</translation>
    </message>
</context>
<context>
    <name>ChannelDialog</name>
    <message>
        <source>Add/Update Channel</source>
        <translation>Aggiungi/aggiorna canale</translation>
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
        <translation>Prova canale</translation>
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
        <translation>Confermo che il canale funziona!</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Aggiungi canale</translation>
    </message>
    <message>
        <source>Category*</source>
        <translation>Categoria*</translation>
    </message>
    <message>
        <source>Name*</source>
        <translation>Nome*</translation>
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
        <translation>Tipo*</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Country*</source>
        <translation>Paese*</translation>
    </message>
    <message>
        <source>Genre*</source>
        <translation>Genere*</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Only network stream addresses (%1) can be tested.</source>
        <translation>Si possono provare solo indirizzi di stream di rete (%1).</translation>
    </message>
</context>
<context>
    <name>ChannelFinder</name>
    <message>
        <source>Could not find &quot;%1&quot;</source>
        <translation>«%1» non trovato</translation>
    </message>
</context>
<context>
    <name>ChannelMenu</name>
    <message>
        <source>Watch/Listen</source>
        <translation>Guarda/Ascolta</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
    <message>
        <source>Remove from Fav</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>Visit Homepage</source>
        <translation>Visita il sito web</translation>
    </message>
    <message>
        <source>Update Channel</source>
        <translation>Aggiorna canale</translation>
    </message>
    <message>
        <source>Remove Channel</source>
        <translation>Rimuovi canale</translation>
    </message>
    <message>
        <source>Rate Channel</source>
        <translation>Valuta canale</translation>
    </message>
    <message>
        <source>Flag Channel</source>
        <translation>Segnala canale</translation>
    </message>
    <message>
        <source>5 stars</source>
        <translation>5 stelle</translation>
    </message>
    <message>
        <source>4 stars</source>
        <translation>4 stelle</translation>
    </message>
    <message>
        <source>3 stars</source>
        <translation>3 stelle</translation>
    </message>
    <message>
        <source>2 stars</source>
        <translation>2 stelle</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>1 stella</translation>
    </message>
    <message>
        <source>Work fine</source>
        <translation>Funziona</translation>
    </message>
    <message>
        <source>Not working</source>
        <translation>Non funziona</translation>
    </message>
    <message>
        <source>Wrong info</source>
        <translation>Dati errati</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicato</translation>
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
        <translation>Canale</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genere</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Voto</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commenti</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ora</translation>
    </message>
</context>
<context>
    <name>DataSequences</name>
    <message>
        <source>List of channels is outdated. Would you like to download the new one now?</source>
        <translation>L’elenco dei canali non è aggiornato. Scaricare ora quello nuovo?</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>update list ...</source>
        <translation>aggiornamento elenco…</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Impossibile creare la cartella %1</translation>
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
        <translation> download  %1 di %2…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>Incomplete download</source>
        <translation>Download incompleto</translation>
    </message>
    <message>
        <source>Unknown protocol</source>
        <translation>Protocollo sconosciuto</translation>
    </message>
    <message>
        <source>Complete!</source>
        <translation>Completato!</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Country filter</source>
        <translation>Filtro per paese</translation>
    </message>
    <message>
        <source>All Countries</source>
        <translation>Tutti i paesi</translation>
    </message>
    <message>
        <source>Source filter</source>
        <translation>Filtro per sorgente</translation>
    </message>
    <message>
        <source>use right-click menu</source>
        <translation>menu col tasto destro</translation>
    </message>
    <message>
        <source>Clear Filter</source>
        <translation>Rimuovi filtro</translation>
    </message>
    <message>
        <source>All sources</source>
        <translation>Tutte le sorgenti</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Catalogo</translation>
    </message>
    <message>
        <source>My channels</source>
        <translation>I miei canali</translation>
    </message>
</context>
<context>
    <name>FilterDialog</name>
    <message>
        <source>&apos;&apos;%1&apos;&apos; is not a valid integer value</source>
        <translation>«%1» non è un numero intero valido</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>All or part of the file name:</source>
        <translation>Nome o parte di esso:</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Paese</translation>
    </message>
    <message>
        <source>All Countries</source>
        <translation>Tutti i paesi</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genere</translation>
    </message>
    <message>
        <source>All Genres</source>
        <translation>Tutti i generi</translation>
    </message>
    <message>
        <source>Bitrate (at least)</source>
        <translation>Bitrate (minimo)</translation>
    </message>
    <message>
        <source>Filter away channels flaged as:</source>
        <translation>Nascondi i canali segnalati come:</translation>
    </message>
    <message>
        <source>Works fine</source>
        <translation>Funziona</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicato</translation>
    </message>
    <message>
        <source>Not working</source>
        <translation>Non funziona</translation>
    </message>
    <message>
        <source>Wrong info</source>
        <translation>Dati errati</translation>
    </message>
    <message>
        <source>Spam</source>
        <translation>Spam</translation>
    </message>
    <message>
        <source>Set Filter</source>
        <translation>Applica filtro</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Trova:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Maiuscole/minuscole</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Verso l’&amp;alto</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Verso il &amp;basso</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>Trova &amp;successivo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>GlowButton</name>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Display favorites</source>
        <translation>Mostra i preferiti</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Update channels</source>
        <translation>Aggiorna l’elenco dei canali</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Submit channel</source>
        <translation>Proponi un canale</translation>
    </message>
    <message>
        <source>Stop &amp; Start Channel</source>
        <translation>Ferma e avvia il canale</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muto</translation>
    </message>
    <message>
        <source>START CHANNEL</source>
        <translation>AVVIA CANALE</translation>
    </message>
    <message>
        <source>STOP CHANNEL</source>
        <translation>FERMA CANALE</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Canale precedente</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Canale successivo</translation>
    </message>
    <message>
        <source>Enter to full screen</source>
        <translation>Schermo intero</translation>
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
        <translation>La guida TV supera %1 una volta decompressa, più di quanto serva a qualsiasi guida.</translation>
    </message>
    <message>
        <source>The guide cannot be read: %1</source>
        <translation>Impossibile leggere la guida TV: %1</translation>
    </message>
    <message>
        <source>The guide cannot be unpacked: zlib did not start.</source>
        <translation>Impossibile decomprimere la guida TV: zlib non si è avviato.</translation>
    </message>
    <message>
        <source>The guide&apos;s gzip data ends early: the file is incomplete.</source>
        <translation>I dati gzip della guida finiscono prima del previsto: il file è incompleto.</translation>
    </message>
    <message>
        <source>The guide&apos;s gzip data is damaged (%1).</source>
        <translation>I dati gzip della guida sono danneggiati (%1).</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n byte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GuideChannelCommand</name>
    <message>
        <source>Choose guide channel...</source>
        <translation>Scegli canale della guida…</translation>
    </message>
    <message>
        <source>The guide channel could not be saved: %1</source>
        <translation>Impossibile salvare il canale della guida: %1</translation>
    </message>
</context>
<context>
    <name>GuideChannelDialog</name>
    <message>
        <source>Current guide channel</source>
        <translation>Canale della guida attuale</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Choose guide channel</source>
        <translation>Scegli canale della guida</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no guide channel.</source>
        <translation>«%1» non ha un canale della guida.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; shows the guide of %2 (%3), as you chose.</source>
        <translation>«%1» mostra la guida di %2 (%3), come hai scelto.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; shows the guide of %2 (%3), found automatically.</source>
        <translation>«%1» mostra la guida di %2 (%3), trovata automaticamente.</translation>
    </message>
    <message>
        <source>Filter by name or id</source>
        <translation>Filtra per nome o ID</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Give up your choice: the channel&apos;s guide is found automatically</source>
        <translation>Rinuncia alla tua scelta: la guida del canale viene trovata automaticamente</translation>
    </message>
</context>
<context>
    <name>GuideDays</name>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Domani</translation>
    </message>
</context>
<context>
    <name>GuideGridDialog</name>
    <message>
        <source>Programme Guide</source>
        <translation>Guida TV</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Ricordamelo</translation>
    </message>
    <message>
        <source>The guide has no programmes for the favourites or the channels shown.</source>
        <translation>La guida non ha programmi per i preferiti o per i canali mostrati.</translation>
    </message>
    <message>
        <source>There is no programme guide yet.</source>
        <translation>Non c’è ancora una guida TV.</translation>
    </message>
</context>
<context>
    <name>GuideImport</name>
    <message>
        <source>The guide cannot be written to %1: %2</source>
        <translation>Impossibile scrivere la guida TV in %1: %2</translation>
    </message>
    <message>
        <source>The guide names more than %1 channels, more than any guide needs.</source>
        <translation>La guida TV elenca più di %1 canali, più di quanti ne servano a qualsiasi guida.</translation>
    </message>
    <message>
        <source>The guide file %1 cannot be read: %2</source>
        <translation>Impossibile leggere il file della guida %1: %2</translation>
    </message>
    <message>
        <source>The guide folder %1 cannot be made.</source>
        <translation>Impossibile creare la cartella della guida %1.</translation>
    </message>
</context>
<context>
    <name>GuideRefresh</name>
    <message>
        <source>The guide folder %1 cannot be made.</source>
        <translation>Impossibile creare la cartella della guida %1.</translation>
    </message>
    <message>
        <source>The guide &quot;%1&quot; has no file %2.</source>
        <translation>La guida «%1» non ha il file %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>the server answered %1 without a guide</source>
        <translation>il server ha risposto %1 senza guida</translation>
    </message>
    <message>
        <source>Could not fetch the guide &quot;%1&quot;: %2. Its last copy is used.</source>
        <translation>Impossibile scaricare la guida «%1»: %2. Viene usata la sua ultima copia.</translation>
    </message>
    <message>
        <source>Could not fetch the guide &quot;%1&quot;: %2.</source>
        <translation>Impossibile scaricare la guida «%1»: %2.</translation>
    </message>
    <message>
        <source>The guide could not be updated: %1. The last guide is kept.</source>
        <translation>Impossibile aggiornare la guida: %1. Viene mantenuta l’ultima guida.</translation>
    </message>
    <message>
        <source>The guide &quot;%1&quot; could not be read: %2. Its last copy is used.</source>
        <translation>Impossibile leggere la guida «%1»: %2. Viene usata la sua ultima copia.</translation>
    </message>
    <message>
        <source>The guide &quot;%1&quot; could not be read: %2.</source>
        <translation>Impossibile leggere la guida «%1»: %2.</translation>
    </message>
    <message>
        <source>Tellvane service</source>
        <translation>servizio Tellvane</translation>
    </message>
</context>
<context>
    <name>GuideSourceCommands</name>
    <message>
        <source>Refresh Guide</source>
        <translation>Aggiorna guida</translation>
    </message>
    <message>
        <source>Guide Sources...</source>
        <translation>Sorgenti della guida…</translation>
    </message>
    <message>
        <source>Programme Guide</source>
        <translation>Guida TV</translation>
    </message>
    <message>
        <source>Refreshing the programme guide...</source>
        <translation>Aggiornamento della guida TV…</translation>
    </message>
    <message>
        <source>Please enter a name for the guide source.</source>
        <translation>Inserisci un nome per la sorgente della guida.</translation>
    </message>
    <message>
        <source>Please enter the guide&apos;s address or choose its file.</source>
        <translation>Inserisci l’indirizzo della guida o scegli il suo file.</translation>
    </message>
    <message>
        <source>There is no guide file %1.</source>
        <translation>Il file della guida %1 non esiste.</translation>
    </message>
    <message numerus="yes">
        <source>No more than %n guide sources can be kept.</source>
        <translation>
            <numerusform>Non si può tenere più di %n sorgente della guida.</numerusform>
            <numerusform>Non si possono tenere più di %n sorgenti della guida.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; reads this guide already.</source>
        <translation>«%1» legge già questa guida.</translation>
    </message>
    <message>
        <source>Remove the guide source &quot;%1&quot;?</source>
        <translation>Rimuovere la sorgente della guida «%1»?</translation>
    </message>
</context>
<context>
    <name>GuideSourceDialogs</name>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia…</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Aggiungi…</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>Rimuovi…</translation>
    </message>
    <message>
        <source>Refresh Guide</source>
        <translation>Aggiorna guida</translation>
    </message>
</context>
<context>
    <name>GuideSources</name>
    <message>
        <source>Cannot create %1</source>
        <translation>Impossibile creare %1</translation>
    </message>
    <message>
        <source>The guide source list %1 is damaged; it is read as empty.</source>
        <translation>L’elenco delle sorgenti della guida %1 è danneggiato; viene letto come vuoto.</translation>
    </message>
</context>
<context>
    <name>GuideSourcesDialog</name>
    <message>
        <source>Guide Sources</source>
        <translation>Sorgenti della guida</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Address or file</source>
        <translation>Indirizzo o file</translation>
    </message>
    <message>
        <source>The guides of the service and of your playlist sources are read as well; where two guides have one channel, the one listed first wins.</source>
        <translation>Vengono lette anche le guide del servizio e delle tue sorgenti playlist; se due guide hanno lo stesso canale, vince quella elencata per prima.</translation>
    </message>
    <message>
        <source> h</source>
        <translation> h</translation>
    </message>
    <message>
        <source>Refresh at start after:</source>
        <translation>Aggiorna all’avvio dopo:</translation>
    </message>
    <message>
        <source>Last refresh: %1</source>
        <translation>Ultimo aggiornamento: %1</translation>
    </message>
    <message>
        <source>Last refresh: never</source>
        <translation>Ultimo aggiornamento: mai</translation>
    </message>
</context>
<context>
    <name>GuideStore</name>
    <message>
        <source>The guide in %1 cannot be read: %2</source>
        <translation>Impossibile leggere la guida in %1: %2</translation>
    </message>
    <message>
        <source>it was written by another version of the program; import it again.</source>
        <translation>è stata scritta da un’altra versione del programma; importala di nuovo.</translation>
    </message>
</context>
<context>
    <name>GuideViews</name>
    <message>
        <source>Cancel reminder</source>
        <translation>Annulla promemoria</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Ricordamelo</translation>
    </message>
    <message>
        <source>Schedule...</source>
        <translation>Palinsesto…</translation>
    </message>
    <message>
        <source>Programme Guide...</source>
        <translation>Guida TV…</translation>
    </message>
    <message>
        <source>Search Programmes...</source>
        <translation>Cerca programmi…</translation>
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
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>Download refused: the reply is larger than %1</source>
        <translation>Download rifiutato: la risposta supera %1</translation>
    </message>
    <message>
        <source>Timed out: no data for %1 ms</source>
        <translation>Tempo scaduto: nessun dato per %1 ms</translation>
    </message>
    <message>
        <source>Invalid address: %1</source>
        <translation>Indirizzo non valido: %1</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Troppi reindirizzamenti</translation>
    </message>
    <message>
        <source>Redirect refused: %1</source>
        <translation>Reindirizzamento rifiutato: %1</translation>
    </message>
    <message>
        <source>Network error %1</source>
        <translation>Errore di rete %1</translation>
    </message>
    <message>
        <source>Transfer cancelled</source>
        <translation>Trasferimento annullato</translation>
    </message>
    <message>
        <source>The download cannot be written: %1</source>
        <translation>Impossibile scrivere il download: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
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
        <translation>La risposta è vuota.</translation>
    </message>
    <message>
        <source>The response is binary data, not a playlist.</source>
        <translation>La risposta contiene dati binari, non una playlist.</translation>
    </message>
    <message>
        <source>The response is larger than %1 MiB and not a stream.</source>
        <translation>La risposta supera %1 MiB e non è uno stream.</translation>
    </message>
    <message>
        <source>The response is a web page, not a stream or a playlist.</source>
        <translation>La risposta è una pagina web, non uno stream né una playlist.</translation>
    </message>
    <message>
        <source>The response is a document (&lt;%1&gt;), not a stream or a playlist.</source>
        <translation>La risposta è un documento (&lt;%1&gt;), non uno stream né una playlist.</translation>
    </message>
    <message>
        <source>The response names no stream address</source>
        <translation>La risposta non indica alcun indirizzo di stream</translation>
    </message>
    <message>
        <source>The %1 playlist names no stream address</source>
        <translation>La playlist %1 non indica alcun indirizzo di stream</translation>
    </message>
</context>
<context>
    <name>MetafileResolver</name>
    <message>
        <source>No stream or playlist arrived within %1 seconds (%2).</source>
        <translation>Nessuno stream né playlist ricevuto entro %1 secondi (%2).</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>tempo scaduto</translation>
    </message>
    <message>
        <source>The playlist names no stream that can be tried.</source>
        <translation>La playlist non contiene alcuno stream da provare.</translation>
    </message>
    <message>
        <source>Playlists nested more than %1 deep (%2)</source>
        <translation>Playlist annidate per più di %1 livelli (%2)</translation>
    </message>
</context>
<context>
    <name>MpvPlayer</name>
    <message>
        <source>Cannot play &quot;%1&quot;: %2</source>
        <translation>Impossibile riprodurre «%1»: %2</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>tempo scaduto</translation>
    </message>
    <message>
        <source>connection closed</source>
        <translation>connessione chiusa</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was refused: it is not trusted by this system&apos;s certificate authorities. %1</source>
        <translation>Il certificato del server è stato rifiutato: le autorità di certificazione di questo sistema non lo riconoscono. %1</translation>
    </message>
    <message numerus="yes">
        <source> (timed out: no answer within %n seconds)</source>
        <translation>
            <numerusform> (tempo scaduto: nessuna risposta entro %n secondo)</numerusform>
            <numerusform> (tempo scaduto: nessuna risposta entro %n secondi)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The stream stopped (%1) and could not be reconnected after %n attempts. Last attempt: %2</source>
        <translation>
            <numerusform>Lo stream si è interrotto (%1) e non è stato possibile riconnetterlo dopo %n tentativo. Ultimo tentativo: %2</numerusform>
            <numerusform>Lo stream si è interrotto (%1) e non è stato possibile riconnetterlo dopo %n tentativi. Ultimo tentativo: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot play &quot;%1&quot;: only network streams (%2) are played.</source>
        <translation>Impossibile riprodurre «%1»: si riproducono solo stream di rete (%2).</translation>
    </message>
</context>
<context>
    <name>NowColumn</name>
    <message>
        <source>Now</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Show the programme now on each channel</source>
        <translation>Mostra il programma in onda su ogni canale</translation>
    </message>
</context>
<context>
    <name>NowPlaying</name>
    <message>
        <source>Copy Title</source>
        <translation>Copia titolo</translation>
    </message>
    <message>
        <source>Recent titles</source>
        <translation>Titoli recenti</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Stopped</source>
        <translation>Fermo</translation>
    </message>
    <message>
        <source>No channel</source>
        <translation>Nessun canale</translation>
    </message>
</context>
<context>
    <name>PlayerState</name>
    <message>
        <source>Opening media</source>
        <translation>Apertura in corso</translation>
    </message>
    <message>
        <source>Buffering (%1%)</source>
        <translation>Buffering (%1%)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Fermo</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>In riproduzione</translation>
    </message>
    <message>
        <source>Reconnecting ...</source>
        <translation>Riconnessione…</translation>
    </message>
</context>
<context>
    <name>PlaylistCommands</name>
    <message>
        <source>Playlists (*.m3u *.m3u8 *.pls)</source>
        <translation>Playlist (*.m3u *.m3u8 *.pls)</translation>
    </message>
    <message>
        <source>Import Playlist</source>
        <translation>Importa playlist</translation>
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
        <translation>Aggiungi i canali a:</translation>
    </message>
    <message>
        <source>Export Favorites</source>
        <translation>Esporta preferiti</translation>
    </message>
    <message>
        <source>Export List</source>
        <translation>Esporta elenco</translation>
    </message>
    <message>
        <source>Playlists (*.m3u)</source>
        <translation>Playlist (*.m3u)</translation>
    </message>
    <message>
        <source>Import Playlist...</source>
        <translation>Importa playlist…</translation>
    </message>
    <message>
        <source>Export List...</source>
        <translation>Esporta elenco…</translation>
    </message>
    <message>
        <source>Export Favorites...</source>
        <translation>Esporta preferiti…</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation>Importazione di %1…</translation>
    </message>
    <message>
        <source>Cannot import %1. %2</source>
        <translation>Impossibile importare %1. %2</translation>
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
        <translation>Nessun canale aggiunto.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n channel to %1.</source>
        <translation>
            <numerusform>%n canale aggiunto a «%1».</numerusform>
            <numerusform>%n canale aggiunto a «%1».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n channels to %1.</source>
        <translation>
            <numerusform>%n canale aggiunto a «%1».</numerusform>
            <numerusform>%n canali aggiunti a «%1».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the list</source>
        <translation>
            <numerusform>%n già nell’elenco</numerusform>
            <numerusform>%n già nell’elenco</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not a network stream</source>
        <translation>
            <numerusform>%n non è uno stream di rete</numerusform>
            <numerusform>%n non sono stream di rete</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unusable</source>
        <translation>
            <numerusform>%n inutilizzabile</numerusform>
            <numerusform>%n inutilizzabili</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped: %1.</source>
        <translation>Saltati: %1.</translation>
    </message>
</context>
<context>
    <name>PlaylistFile</name>
    <message>
        <source>This file is not a playlist.</source>
        <translation>Questo file non è una playlist.</translation>
    </message>
    <message>
        <source>This is an HLS media playlist (the segments of one stream), not a list of channels.</source>
        <translation>È una playlist multimediale HLS (i segmenti di un solo stream), non un elenco di canali.</translation>
    </message>
    <message>
        <source>This is an HLS variant playlist (one stream in several qualities), not a list of channels.</source>
        <translation>È una playlist di varianti HLS (uno stream in più qualità), non un elenco di canali.</translation>
    </message>
    <message>
        <source>The playlist could not be read: %1</source>
        <translation>Impossibile leggere la playlist: %1</translation>
    </message>
    <message>
        <source>The playlist is too large (%1 MiB; at most %2 MiB).</source>
        <translation>La playlist è troppo grande (%1 MiB; al massimo %2 MiB).</translation>
    </message>
    <message>
        <source>The playlist is too large (at most %1 MiB).</source>
        <translation>La playlist è troppo grande (al massimo %1 MiB).</translation>
    </message>
</context>
<context>
    <name>PlaylistSourceCommands</name>
    <message>
        <source>Add Playlist Source...</source>
        <translation>Aggiungi sorgente playlist…</translation>
    </message>
    <message>
        <source>Refresh Playlist Sources</source>
        <translation>Aggiorna sorgenti playlist</translation>
    </message>
    <message>
        <source>Playlist Sources...</source>
        <translation>Sorgenti playlist…</translation>
    </message>
    <message>
        <source>Please enter a name for the playlist source.</source>
        <translation>Inserisci un nome per la sorgente playlist.</translation>
    </message>
    <message>
        <source>Please enter the playlist&apos;s address or choose its file.</source>
        <translation>Inserisci l’indirizzo della playlist o scegli il suo file.</translation>
    </message>
    <message>
        <source>There is no playlist file %1.</source>
        <translation>Il file playlist %1 non esiste.</translation>
    </message>
    <message numerus="yes">
        <source>No more than %n playlist sources can be kept.</source>
        <translation>
            <numerusform>Non si può avere più di %n sorgente playlist.</numerusform>
            <numerusform>Non si possono avere più di %n sorgenti playlist.</numerusform>
        </translation>
    </message>
    <message>
        <source>Refreshing %1...</source>
        <translation>Aggiornamento di %1…</translation>
    </message>
    <message numerus="yes">
        <source>Refreshing %n playlist sources...</source>
        <translation>
            <numerusform>Aggiornamento di %n sorgente playlist…</numerusform>
            <numerusform>Aggiornamento di %n sorgenti playlist…</numerusform>
        </translation>
    </message>
    <message>
        <source>Playlist Sources</source>
        <translation>Sorgenti playlist</translation>
    </message>
    <message>
        <source>&quot;%1&quot; had used up its channel numbers: its channels were numbered anew, and their favourite marks are gone.</source>
        <translation>«%1» aveva esaurito i numeri di canale: i suoi canali sono stati rinumerati e hanno perso il segno di preferito.</translation>
    </message>
    <message>
        <source>Could not refresh &quot;%1&quot;: %2. Its last good list is kept.</source>
        <translation>Impossibile aggiornare «%1»: %2. Viene mantenuto l’ultimo elenco valido.</translation>
    </message>
    <message>
        <source>Could not refresh &quot;%1&quot;: %2.</source>
        <translation>Impossibile aggiornare «%1»: %2.</translation>
    </message>
    <message>
        <source>Remove the playlist source &quot;%1&quot; and its channels?</source>
        <translation>Rimuovere la sorgente playlist «%1» e i suoi canali?</translation>
    </message>
    <message>
        <source>%1
Add &quot;%2&quot; as one channel instead?</source>
        <translation>%1
Aggiungere invece «%2» come un unico canale?</translation>
    </message>
</context>
<context>
    <name>PlaylistSourceDialogs</name>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia…</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Refresh All</source>
        <translation>Aggiorna tutto</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>Rimuovi…</translation>
    </message>
</context>
<context>
    <name>PlaylistSources</name>
    <message>
        <source>Cannot create %1</source>
        <translation>Impossibile creare %1</translation>
    </message>
    <message>
        <source>The list of playlist sources could not be read. It was kept as %1.</source>
        <translation>Impossibile leggere l’elenco delle sorgenti playlist. È stato conservato come %1.</translation>
    </message>
    <message>
        <source>The list of playlist sources could not be read (%1).</source>
        <translation>Impossibile leggere l’elenco delle sorgenti playlist (%1).</translation>
    </message>
    <message>
        <source>The playlist holds no channels.</source>
        <translation>La playlist non contiene canali.</translation>
    </message>
    <message>
        <source>The playlist could not be read: %1</source>
        <translation>Impossibile leggere la playlist: %1</translation>
    </message>
    <message>
        <source>The playlist is too large (at most %1 MiB).</source>
        <translation>La playlist è troppo grande (al massimo %1 MiB).</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>Impossibile rimuovere %1: %2</translation>
    </message>
    <message>
        <source>The saved list of &quot;%1&quot; could not be read: %2</source>
        <translation>Impossibile leggere l’elenco salvato di «%1»: %2</translation>
    </message>
</context>
<context>
    <name>PlaylistSourcesDialog</name>
    <message>
        <source>Playlist Sources</source>
        <translation>Sorgenti playlist</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Last refresh</source>
        <translation>Ultimo aggiornamento</translation>
    </message>
    <message>
        <source>Last error</source>
        <translation>Ultimo errore</translation>
    </message>
    <message>
        <source> h</source>
        <translation> h</translation>
    </message>
    <message>
        <source>Refresh at start after:</source>
        <translation>Aggiorna all’avvio dopo:</translation>
    </message>
    <message>
        <source>never</source>
        <translation>mai</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Guide</source>
        <translation>Guida TV</translation>
    </message>
    <message>
        <source>Tellvane needs the mpv library (libmpv), which your distribution ships (libmpv2 on Debian and Ubuntu). Would you like to open its installation page now?</source>
        <translation>Tellvane richiede la libreria mpv (libmpv), fornita dalla tua distribuzione (libmpv2 su Debian e Ubuntu). Aprire ora la pagina di installazione?</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
</context>
<context>
    <name>ProgrammeNowLine</name>
    <message>
        <source>No programme now</source>
        <translation>Nessun programma ora</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Dopo: %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n min</source>
        <translation>
            <numerusform>%1 di %n min</numerusform>
            <numerusform>%1 di %n min</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgrammeSearchDialog</name>
    <message>
        <source>Search Programmes</source>
        <translation>Cerca programmi</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Ricordamelo</translation>
    </message>
    <message>
        <source>There is no programme guide yet.</source>
        <translation>Non c’è ancora una guida TV.</translation>
    </message>
    <message>
        <source>No programme found.</source>
        <translation>Nessun programma trovato.</translation>
    </message>
    <message>
        <source>1 programme found.</source>
        <translation>1 programma trovato.</translation>
    </message>
    <message numerus="yes">
        <source>%n programmes found.</source>
        <translation>
            <numerusform>%n programma trovato.</numerusform>
            <numerusform>%n programmi trovati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The first %n programmes found.</source>
        <translation>
            <numerusform>I primi %n programmi trovati.</numerusform>
            <numerusform>I primi %n programmi trovati.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordButton</name>
    <message>
        <source>Record the playing channel</source>
        <translation>Registra il canale in riproduzione</translation>
    </message>
    <message>
        <source>Stop Recording (%1:%2)</source>
        <translation>Ferma registrazione (%1:%2)</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>This programme has already started.</source>
        <translation>Questo programma è già iniziato.</translation>
    </message>
</context>
<context>
    <name>ScheduleDialog</name>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Ricordamelo</translation>
    </message>
    <message>
        <source>Schedule - %1</source>
        <translation>Palinsesto – %1</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>There is no programme guide yet.</source>
        <translation>Non c’è ancora una guida TV.</translation>
    </message>
    <message>
        <source>The guide has no programmes for this channel.</source>
        <translation>La guida non ha programmi per questo canale.</translation>
    </message>
    <message>
        <source>The guide has no programmes for this day.</source>
        <translation>La guida non ha programmi per questo giorno.</translation>
    </message>
</context>
<context>
    <name>ScreenSaverInhibitor</name>
    <message>
        <source>Playing a channel</source>
        <translation>Riproduzione di un canale</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Failed to create key %1</source>
        <translation>Impossibile creare la chiave %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossibile salvare i dati di «%1»</translation>
    </message>
</context>
<context>
    <name>SleepTimer</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel Sleep Timer</source>
        <translation>Annulla timer di spegnimento</translation>
    </message>
    <message>
        <source>Sleep %1 min</source>
        <translation>Timer %1 min</translation>
    </message>
    <message numerus="yes">
        <source>Playback stops in %n minutes</source>
        <translation>
            <numerusform>La riproduzione si ferma tra %n minuto</numerusform>
            <numerusform>La riproduzione si ferma tra %n minuti</numerusform>
        </translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Stop playback after a while</source>
        <translation>Ferma la riproduzione dopo un po’</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Please wait ...</source>
        <translation>Attendere…</translation>
    </message>
</context>
<context>
    <name>StreamRecorder</name>
    <message>
        <source>Nothing is playing.</source>
        <translation>Non è in riproduzione nulla.</translation>
    </message>
    <message>
        <source>Cannot record: the folder %1 cannot be created.</source>
        <translation>Impossibile registrare: non si può creare la cartella %1.</translation>
    </message>
    <message>
        <source>Cannot record to %1: %2</source>
        <translation>Impossibile registrare in %1: %2</translation>
    </message>
    <message>
        <source>Recording stopped: %1 could not be written (%2). What was recorded is kept.</source>
        <translation>Registrazione interrotta: impossibile scrivere %1 (%2). Quanto registrato viene mantenuto.</translation>
    </message>
</context>
<context>
    <name>TellvaneApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Canale successivo</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Canale precedente</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muto</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Mostra finestra</translation>
    </message>
    <message>
        <source>Hide window</source>
        <translation>Nascondi finestra</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>UpdateCommand</name>
    <message>
        <source>Channel list successfully updated. Would you like to visit our website to check software updates?</source>
        <translation>Elenco dei canali aggiornato. Visitare il nostro sito per cercare aggiornamenti del programma?</translation>
    </message>
</context>
<context>
    <name>UserChannelEdit</name>
    <message>
        <source>Please Select a Category.</source>
        <translation>Scegli una categoria.</translation>
    </message>
    <message>
        <source>Please Enter Name.</source>
        <translation>Inserisci un nome.</translation>
    </message>
    <message>
        <source>Please Enter URL.</source>
        <translation>Inserisci un URL.</translation>
    </message>
    <message>
        <source>Please Select a Type.</source>
        <translation>Scegli un tipo.</translation>
    </message>
    <message>
        <source>Please Select a Country.</source>
        <translation>Scegli un paese.</translation>
    </message>
    <message>
        <source>Please Select a Genre.</source>
        <translation>Scegli un genere.</translation>
    </message>
    <message>
        <source>A duplicate value was detected. </source>
        <translation>È stato rilevato un valore duplicato. </translation>
    </message>
    <message>
        <source>The Bitrate must be a whole number from 0 to 2147483647, or empty.</source>
        <translation>Il bitrate deve essere un numero intero da 0 a 2147483647, oppure vuoto.</translation>
    </message>
    <message>
        <source>The %1 must not contain &quot;|&quot; or a line break.</source>
        <translation>Il campo «%1» non può contenere «|» né interruzioni di riga.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
</context>
<context>
    <name>UserFiles</name>
    <message>
        <source>Cannot create folder %1</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>Error reading userdef.dat %1: %2</source>
        <translation>Errore nella lettura di userdef.dat %1: %2</translation>
    </message>
    <message>
        <source>line %1 is not a valid user channel</source>
        <translation>la riga %1 non è un canale utente valido</translation>
    </message>
    <message>
        <source>Please, restart application</source>
        <translation>Riavvia l’applicazione</translation>
    </message>
</context>
<context>
    <name>WindowTray</name>
    <message>
        <source>Keep the radio playing when the window is closed? Tellvane then stays in the tray, where its menu shows the window again or quits. This answer is remembered.</source>
        <translation>Continuare a riprodurre la radio quando la finestra viene chiusa? Tellvane resterà nell’area di notifica, dal cui menu si può mostrare di nuovo la finestra o uscire. Questa risposta viene ricordata.</translation>
    </message>
</context>
<context>
    <name>XmltvReader</name>
    <message>
        <source>An element of the guide is larger than %1, more than any guide needs.</source>
        <translation>Un elemento della guida supera %1, più di quanto serva a qualsiasi guida.</translation>
    </message>
    <message>
        <source>The file is not an XMLTV guide: it holds no &lt;tv&gt; element.</source>
        <translation>Il file non è una guida XMLTV: non contiene alcun elemento &lt;tv&gt;.</translation>
    </message>
    <message>
        <source>The guide ends early after line %1: the file is incomplete.</source>
        <translation>La guida finisce prima del previsto dopo la riga %1: il file è incompleto.</translation>
    </message>
    <message>
        <source>The guide is not well-formed XML at line %1, column %2: %3</source>
        <translation>La guida non è XML ben formato alla riga %1, colonna %2: %3</translation>
    </message>
    <message>
        <source>The guide declares entities in its document type, which a guide never needs; it is refused.</source>
        <translation>La guida dichiara entità nel suo tipo di documento, cosa di cui una guida non ha mai bisogno; viene rifiutata.</translation>
    </message>
    <message>
        <source>The guide nests its elements deeper than %1 levels.</source>
        <translation>La guida annida i suoi elementi per più di %1 livelli.</translation>
    </message>
    <message>
        <source>The file is not an XMLTV guide: its root element is &lt;%1&gt;.</source>
        <translation>Il file non è una guida XMLTV: il suo elemento radice è &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>The guide holds more than %1 programmes, more than any guide needs.</source>
        <translation>La guida contiene più di %1 programmi, più di quanti ne servano a qualsiasi guida.</translation>
    </message>
    <message>
        <source>The guide import was cancelled.</source>
        <translation>L’importazione della guida è stata annullata.</translation>
    </message>
    <message>
        <source>The guide file is empty.</source>
        <translation>Il file della guida è vuoto.</translation>
    </message>
</context>
</TS>
