<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AddGuideSourceDialog</name>
    <message>
        <source>Add Guide Source</source>
        <translation>Ajouter une source de guide</translation>
    </message>
    <message>
        <source>https://.../guide.xml.gz or a file</source>
        <translation>https://.../guide.xml.gz ou un fichier</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Address or file:</source>
        <translation>&amp;Adresse ou fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Guide File</source>
        <translation>Fichier de guide</translation>
    </message>
    <message>
        <source>XMLTV guides (*.xml *.xml.gz *.gz);;All files (*)</source>
        <translation>Guides XMLTV (*.xml *.xml.gz *.gz);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>AddPlaylistSourceDialog</name>
    <message>
        <source>Add Playlist Source</source>
        <translation>Ajouter une source de liste</translation>
    </message>
    <message>
        <source>https://... or a file</source>
        <translation>https://... ou un fichier</translation>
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
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Address or file:</source>
        <translation>&amp;Adresse ou fichier&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>&amp;Catégorie&#xa0;:</translation>
    </message>
    <message>
        <source>Playlist File</source>
        <translation>Fichier de liste de lecture</translation>
    </message>
    <message>
        <source>Playlists (*.m3u *.m3u8 *.pls);;All files (*)</source>
        <translation>Listes de lecture (*.m3u *.m3u8 *.pls);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d’écrire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>BackgroundWork</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CatalogueLoader</name>
    <message>
        <source>The channel list is damaged (%1, line %2). Please download a new one.</source>
        <translation>La liste des chaînes est endommagée (%1, ligne %2). Veuillez en télécharger une nouvelle.</translation>
    </message>
    <message>
        <source>The channel list is too large for this computer.</source>
        <translation>La liste des chaînes est trop grande pour cet ordinateur.</translation>
    </message>
    <message numerus="yes">
        <source>The channel list is too large for this computer: %n channels.</source>
        <translation>
            <numerusform>La liste des chaînes est trop grande pour cet ordinateur&#xa0;: %n chaîne.</numerusform>
            <numerusform>La liste des chaînes est trop grande pour cet ordinateur&#xa0;: %n chaînes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CategoryBar</name>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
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
        <translation>Vidéo</translation>
    </message>
</context>
<context>
    <name>ChannelActions</name>
    <message>
        <source>Are you sure that you want to permanently delete the selected channel?</source>
        <translation>Voulez-vous vraiment supprimer définitivement la chaîne sélectionnée&#xa0;?</translation>
    </message>
    <message>
        <source>Would you like to add %1 to your favorites?</source>
        <translation>Voulez-vous ajouter %1 à vos favoris&#xa0;?</translation>
    </message>
    <message>
        <source>Would you like to remove %1 from your favorites?</source>
        <translation>Voulez-vous retirer %1 de vos favoris&#xa0;?</translation>
    </message>
    <message>
        <source>You can only delete or modify the user-defined channels, but you can send us updates, corrections by email %1.  Update will automatically update your channels over the next several days with the requisites updates.</source>
        <translation>Vous ne pouvez supprimer ou modifier que les chaînes que vous avez ajoutées, mais vous pouvez nous envoyer des mises à jour et des corrections par e-mail à %1.  «&#xa0;Mettre à jour&#xa0;» actualisera automatiquement vos chaînes dans les prochains jours.</translation>
    </message>
</context>
<context>
    <name>ChannelAttributeFile</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: it is larger than %2 MiB.</source>
        <translation>Impossible de lire %1&#xa0;: le fichier dépasse %2 Mio.</translation>
    </message>
</context>
<context>
    <name>ChannelCommands</name>
    <message>
        <source>This channel comes from a playlist source: it changes when the source is refreshed.</source>
        <translation>Cette chaîne provient d’une source de liste de lecture&#xa0;: elle change quand la source est actualisée.</translation>
    </message>
</context>
<context>
    <name>ChannelDialog</name>
    <message>
        <source>Add/Update Channel</source>
        <translation>Ajouter/modifier une chaîne</translation>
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
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Test Channel</source>
        <translation>Tester la chaîne</translation>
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
        <translation>Je confirme que cette chaîne fonctionne&#xa0;!</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Ajouter la chaîne</translation>
    </message>
    <message>
        <source>Category*</source>
        <translation>Catégorie*</translation>
    </message>
    <message>
        <source>Name*</source>
        <translation>Nom*</translation>
    </message>
    <message>
        <source>URL*</source>
        <translation>URL*</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Type*</source>
        <translation>Type*</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Country*</source>
        <translation>Pays*</translation>
    </message>
    <message>
        <source>Genre*</source>
        <translation>Genre*</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Only network stream addresses (%1) can be tested.</source>
        <translation>Seules les adresses de flux réseau (%1) peuvent être testées.</translation>
    </message>
</context>
<context>
    <name>ChannelFinder</name>
    <message>
        <source>Could not find &quot;%1&quot;</source>
        <translation>«&#xa0;%1&#xa0;» introuvable</translation>
    </message>
</context>
<context>
    <name>ChannelMenu</name>
    <message>
        <source>Watch/Listen</source>
        <translation>Regarder/Écouter</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Remove from Fav</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Visit Homepage</source>
        <translation>Visiter le site web</translation>
    </message>
    <message>
        <source>Update Channel</source>
        <translation>Modifier la chaîne</translation>
    </message>
    <message>
        <source>Remove Channel</source>
        <translation>Supprimer la chaîne</translation>
    </message>
    <message>
        <source>Rate Channel</source>
        <translation>Noter la chaîne</translation>
    </message>
    <message>
        <source>Flag Channel</source>
        <translation>Signaler la chaîne</translation>
    </message>
    <message>
        <source>5 stars</source>
        <translation>5 étoiles</translation>
    </message>
    <message>
        <source>4 stars</source>
        <translation>4 étoiles</translation>
    </message>
    <message>
        <source>3 stars</source>
        <translation>3 étoiles</translation>
    </message>
    <message>
        <source>2 stars</source>
        <translation>2 étoiles</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>1 étoile</translation>
    </message>
    <message>
        <source>Work fine</source>
        <translation>Fonctionne</translation>
    </message>
    <message>
        <source>Not working</source>
        <translation>Ne fonctionne pas</translation>
    </message>
    <message>
        <source>Wrong info</source>
        <translation>Infos erronées</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Doublon</translation>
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
        <translation>Chaîne</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>no</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
</context>
<context>
    <name>DataSequences</name>
    <message>
        <source>List of channels is outdated. Would you like to download the new one now?</source>
        <translation>La liste des chaînes est périmée. Voulez-vous télécharger la nouvelle maintenant&#xa0;?</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>update list ...</source>
        <translation>mise à jour de la liste…</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État&#xa0;:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
</context>
<context>
    <name>DownloadReply</name>
    <message>
        <source>%1 Mb</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 b</source>
        <translation>%1 o</translation>
    </message>
    <message>
        <source>%1 Kb</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source> downloading  %1 of %2 ...</source>
        <translation> téléchargement  %1 sur %2…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Interrompu</translation>
    </message>
    <message>
        <source>Incomplete download</source>
        <translation>Téléchargement incomplet</translation>
    </message>
    <message>
        <source>Unknown protocol</source>
        <translation>Protocole inconnu</translation>
    </message>
    <message>
        <source>Complete!</source>
        <translation>Terminé&#xa0;!</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Country filter</source>
        <translation>Filtre par pays</translation>
    </message>
    <message>
        <source>All Countries</source>
        <translation>Tous les pays</translation>
    </message>
    <message>
        <source>Source filter</source>
        <translation>Filtre par source</translation>
    </message>
    <message>
        <source>use right-click menu</source>
        <translation>clic droit pour le menu</translation>
    </message>
    <message>
        <source>Clear Filter</source>
        <translation>Effacer le filtre</translation>
    </message>
    <message>
        <source>All sources</source>
        <translation>Toutes les sources</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Catalogue</translation>
    </message>
    <message>
        <source>My channels</source>
        <translation>Mes chaînes</translation>
    </message>
</context>
<context>
    <name>FilterDialog</name>
    <message>
        <source>&apos;&apos;%1&apos;&apos; is not a valid integer value</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>All or part of the file name:</source>
        <translation>Tout ou partie du nom&#xa0;:</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>All Countries</source>
        <translation>Tous les pays</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>All Genres</source>
        <translation>Tous les genres</translation>
    </message>
    <message>
        <source>Bitrate (at least)</source>
        <translation>Débit (minimum)</translation>
    </message>
    <message>
        <source>Filter away channels flaged as:</source>
        <translation>Masquer les chaînes signalées&#xa0;:</translation>
    </message>
    <message>
        <source>Works fine</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Doublon</translation>
    </message>
    <message>
        <source>Not working</source>
        <translation>Ne fonctionne pas</translation>
    </message>
    <message>
        <source>Wrong info</source>
        <translation>Infos erronées</translation>
    </message>
    <message>
        <source>Spam</source>
        <translation>Spam</translation>
    </message>
    <message>
        <source>Set Filter</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Vers le &amp;haut</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Vers le &amp;bas</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>GlowButton</name>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Display favorites</source>
        <translation>Afficher les favoris</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Update channels</source>
        <translation>Actualiser la liste des chaînes</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Submit channel</source>
        <translation>Proposer une chaîne</translation>
    </message>
    <message>
        <source>Stop &amp; Start Channel</source>
        <translation>Arrêter et lancer la chaîne</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>START CHANNEL</source>
        <translation>LIRE</translation>
    </message>
    <message>
        <source>STOP CHANNEL</source>
        <translation>ARRÊTER</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Chaîne précédente</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Chaîne suivante</translation>
    </message>
    <message>
        <source>Enter to full screen</source>
        <translation>Plein écran</translation>
    </message>
</context>
<context>
    <name>GuideBytes</name>
    <message>
        <source>%1 MiB</source>
        <translation>%1 Mio</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 Kio</translation>
    </message>
    <message>
        <source>The guide is larger than %1 unpacked, more than any guide needs.</source>
        <translation>Le guide des programmes dépasse %1 une fois décompressé, bien plus qu’il n’en faut.</translation>
    </message>
    <message>
        <source>The guide cannot be read: %1</source>
        <translation>Impossible de lire le guide des programmes&#xa0;: %1</translation>
    </message>
    <message>
        <source>The guide cannot be unpacked: zlib did not start.</source>
        <translation>Impossible de décompresser le guide des programmes&#xa0;: zlib n’a pas démarré.</translation>
    </message>
    <message>
        <source>The guide&apos;s gzip data ends early: the file is incomplete.</source>
        <translation>Les données gzip du guide s’arrêtent trop tôt&#xa0;: le fichier est incomplet.</translation>
    </message>
    <message>
        <source>The guide&apos;s gzip data is damaged (%1).</source>
        <translation>Les données gzip du guide sont endommagées (%1).</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n octet</numerusform>
            <numerusform>%n octets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GuideChannelCommand</name>
    <message>
        <source>Choose guide channel...</source>
        <translation>Choisir la chaîne du guide…</translation>
    </message>
    <message>
        <source>The guide channel could not be saved: %1</source>
        <translation>Impossible d’enregistrer la chaîne du guide&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>GuideChannelDialog</name>
    <message>
        <source>Current guide channel</source>
        <translation>Chaîne du guide actuelle</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Choose guide channel</source>
        <translation>Choisir la chaîne du guide</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no guide channel.</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas de chaîne de guide.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; shows the guide of %2 (%3), as you chose.</source>
        <translation>«&#xa0;%1&#xa0;» affiche le guide de %2 (%3), selon votre choix.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; shows the guide of %2 (%3), found automatically.</source>
        <translation>«&#xa0;%1&#xa0;» affiche le guide de %2 (%3), trouvé automatiquement.</translation>
    </message>
    <message>
        <source>Filter by name or id</source>
        <translation>Filtrer par nom ou identifiant</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Give up your choice: the channel&apos;s guide is found automatically</source>
        <translation>Abandonner votre choix&#xa0;: le guide de la chaîne est trouvé automatiquement</translation>
    </message>
</context>
<context>
    <name>GuideDays</name>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
</context>
<context>
    <name>GuideGridDialog</name>
    <message>
        <source>Programme Guide</source>
        <translation>Guide des programmes</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Me rappeler</translation>
    </message>
    <message>
        <source>The guide has no programmes for the favourites or the channels shown.</source>
        <translation>Le guide n’a aucun programme pour les favoris ou les chaînes affichées.</translation>
    </message>
    <message>
        <source>There is no programme guide yet.</source>
        <translation>Il n’y a pas encore de guide des programmes.</translation>
    </message>
</context>
<context>
    <name>GuideImport</name>
    <message>
        <source>The guide cannot be written to %1: %2</source>
        <translation>Impossible d’écrire le guide des programmes dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The guide names more than %1 channels, more than any guide needs.</source>
        <translation>Le guide des programmes cite plus de %1 chaînes, bien plus qu’il n’en faut.</translation>
    </message>
    <message>
        <source>The guide file %1 cannot be read: %2</source>
        <translation>Impossible de lire le fichier de guide %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The guide folder %1 cannot be made.</source>
        <translation>Impossible de créer le dossier du guide %1.</translation>
    </message>
</context>
<context>
    <name>GuideRefresh</name>
    <message>
        <source>The guide folder %1 cannot be made.</source>
        <translation>Impossible de créer le dossier du guide %1.</translation>
    </message>
    <message>
        <source>The guide &quot;%1&quot; has no file %2.</source>
        <translation>Le guide «&#xa0;%1&#xa0;» n’a pas de fichier %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the server answered %1 without a guide</source>
        <translation>le serveur a répondu %1 sans guide</translation>
    </message>
    <message>
        <source>Could not fetch the guide &quot;%1&quot;: %2. Its last copy is used.</source>
        <translation>Impossible de récupérer le guide «&#xa0;%1&#xa0;»&#xa0;: %2. Sa dernière copie est utilisée.</translation>
    </message>
    <message>
        <source>Could not fetch the guide &quot;%1&quot;: %2.</source>
        <translation>Impossible de récupérer le guide «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The guide could not be updated: %1. The last guide is kept.</source>
        <translation>Impossible de mettre à jour le guide&#xa0;: %1. Le dernier guide est conservé.</translation>
    </message>
    <message>
        <source>The guide &quot;%1&quot; could not be read: %2. Its last copy is used.</source>
        <translation>Impossible de lire le guide «&#xa0;%1&#xa0;»&#xa0;: %2. Sa dernière copie est utilisée.</translation>
    </message>
    <message>
        <source>The guide &quot;%1&quot; could not be read: %2.</source>
        <translation>Impossible de lire le guide «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Tellvane service</source>
        <translation>service Tellvane</translation>
    </message>
</context>
<context>
    <name>GuideSourceCommands</name>
    <message>
        <source>Refresh Guide</source>
        <translation>Actualiser le guide</translation>
    </message>
    <message>
        <source>Guide Sources...</source>
        <translation>Sources du guide…</translation>
    </message>
    <message>
        <source>Programme Guide</source>
        <translation>Guide des programmes</translation>
    </message>
    <message>
        <source>Refreshing the programme guide...</source>
        <translation>Actualisation du guide des programmes…</translation>
    </message>
    <message>
        <source>Please enter a name for the guide source.</source>
        <translation>Veuillez saisir un nom pour la source de guide.</translation>
    </message>
    <message>
        <source>Please enter the guide&apos;s address or choose its file.</source>
        <translation>Veuillez saisir l’adresse du guide ou choisir son fichier.</translation>
    </message>
    <message>
        <source>There is no guide file %1.</source>
        <translation>Le fichier de guide %1 n’existe pas.</translation>
    </message>
    <message numerus="yes">
        <source>No more than %n guide sources can be kept.</source>
        <translation>
            <numerusform>Pas plus de %n source de guide ne peut être conservée.</numerusform>
            <numerusform>Pas plus de %n sources de guide ne peuvent être conservées.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; reads this guide already.</source>
        <translation>«&#xa0;%1&#xa0;» lit déjà ce guide.</translation>
    </message>
    <message>
        <source>Remove the guide source &quot;%1&quot;?</source>
        <translation>Supprimer la source de guide «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
</context>
<context>
    <name>GuideSourceDialogs</name>
    <message>
        <source>Browse...</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter…</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>Supprimer…</translation>
    </message>
    <message>
        <source>Refresh Guide</source>
        <translation>Actualiser le guide</translation>
    </message>
</context>
<context>
    <name>GuideSources</name>
    <message>
        <source>Cannot create %1</source>
        <translation>Impossible de créer %1</translation>
    </message>
    <message>
        <source>The guide source list %1 is damaged; it is read as empty.</source>
        <translation>La liste des sources de guide %1 est endommagée&#xa0;; elle est lue comme vide.</translation>
    </message>
</context>
<context>
    <name>GuideSourcesDialog</name>
    <message>
        <source>Guide Sources</source>
        <translation>Sources du guide</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Address or file</source>
        <translation>Adresse ou fichier</translation>
    </message>
    <message>
        <source>The guides of the service and of your playlist sources are read as well; where two guides have one channel, the one listed first wins.</source>
        <translation>Les guides du service et de vos sources de listes sont lus aussi&#xa0;; quand deux guides ont la même chaîne, celui qui est listé en premier l’emporte.</translation>
    </message>
    <message>
        <source> h</source>
        <translation> h</translation>
    </message>
    <message>
        <source>Refresh at start after:</source>
        <translation>Actualiser au démarrage après&#xa0;:</translation>
    </message>
    <message>
        <source>Last refresh: %1</source>
        <translation>Dernière actualisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Last refresh: never</source>
        <translation>Dernière actualisation&#xa0;: jamais</translation>
    </message>
</context>
<context>
    <name>GuideStore</name>
    <message>
        <source>The guide in %1 cannot be read: %2</source>
        <translation>Impossible de lire le guide dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>it was written by another version of the program; import it again.</source>
        <translation>il a été écrit par une autre version du programme&#xa0;; importez-le à nouveau.</translation>
    </message>
</context>
<context>
    <name>GuideViews</name>
    <message>
        <source>Cancel reminder</source>
        <translation>Annuler le rappel</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Me rappeler</translation>
    </message>
    <message>
        <source>Schedule...</source>
        <translation>Programme…</translation>
    </message>
    <message>
        <source>Programme Guide...</source>
        <translation>Guide des programmes…</translation>
    </message>
    <message>
        <source>Search Programmes...</source>
        <translation>Rechercher des programmes…</translation>
    </message>
</context>
<context>
    <name>HttpGet</name>
    <message>
        <source>%1 MiB</source>
        <translation>%1 Mio</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>Download refused: the reply is larger than %1</source>
        <translation>Téléchargement refusé&#xa0;: la réponse dépasse %1</translation>
    </message>
    <message>
        <source>Timed out: no data for %1 ms</source>
        <translation>Délai dépassé&#xa0;: aucune donnée depuis %1 ms</translation>
    </message>
    <message>
        <source>Invalid address: %1</source>
        <translation>Adresse non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Trop de redirections</translation>
    </message>
    <message>
        <source>Redirect refused: %1</source>
        <translation>Redirection refusée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Network error %1</source>
        <translation>Erreur réseau %1</translation>
    </message>
    <message>
        <source>Transfer cancelled</source>
        <translation>Transfert annulé</translation>
    </message>
    <message>
        <source>The download cannot be written: %1</source>
        <translation>Impossible d’écrire le téléchargement&#xa0;: %1</translation>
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
        <translation>Favoris</translation>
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
        <translation>Vidéo</translation>
    </message>
</context>
<context>
    <name>Metafile</name>
    <message>
        <source>The response is empty.</source>
        <translation>La réponse est vide.</translation>
    </message>
    <message>
        <source>The response is binary data, not a playlist.</source>
        <translation>La réponse contient des données binaires, pas une liste de lecture.</translation>
    </message>
    <message>
        <source>The response is larger than %1 MiB and not a stream.</source>
        <translation>La réponse dépasse %1 Mio et n’est pas un flux.</translation>
    </message>
    <message>
        <source>The response is a web page, not a stream or a playlist.</source>
        <translation>La réponse est une page web, pas un flux ni une liste de lecture.</translation>
    </message>
    <message>
        <source>The response is a document (&lt;%1&gt;), not a stream or a playlist.</source>
        <translation>La réponse est un document (&lt;%1&gt;), pas un flux ni une liste de lecture.</translation>
    </message>
    <message>
        <source>The response names no stream address</source>
        <translation>La réponse ne contient aucune adresse de flux</translation>
    </message>
    <message>
        <source>The %1 playlist names no stream address</source>
        <translation>La liste de lecture %1 ne contient aucune adresse de flux</translation>
    </message>
</context>
<context>
    <name>MetafileResolver</name>
    <message>
        <source>No stream or playlist arrived within %1 seconds (%2).</source>
        <translation>Aucun flux ni liste de lecture reçu en %1 secondes (%2).</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>délai dépassé</translation>
    </message>
    <message>
        <source>The playlist names no stream that can be tried.</source>
        <translation>La liste de lecture ne contient aucun flux à essayer.</translation>
    </message>
    <message>
        <source>Playlists nested more than %1 deep (%2)</source>
        <translation>Listes de lecture imbriquées sur plus de %1 niveaux (%2)</translation>
    </message>
</context>
<context>
    <name>MpvPlayer</name>
    <message>
        <source>Cannot play &quot;%1&quot;: %2</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>délai dépassé</translation>
    </message>
    <message>
        <source>connection closed</source>
        <translation>connexion fermée</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was refused: it is not trusted by this system&apos;s certificate authorities. %1</source>
        <translation>Le certificat du serveur a été refusé&#xa0;: les autorités de certification de ce système ne le reconnaissent pas. %1</translation>
    </message>
    <message numerus="yes">
        <source> (timed out: no answer within %n seconds)</source>
        <translation>
            <numerusform> (délai dépassé&#xa0;: aucune réponse en %n seconde)</numerusform>
            <numerusform> (délai dépassé&#xa0;: aucune réponse en %n secondes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The stream stopped (%1) and could not be reconnected after %n attempts. Last attempt: %2</source>
        <translation>
            <numerusform>Le flux s’est arrêté (%1) et n’a pas pu être rétabli après %n tentative. Dernière tentative&#xa0;: %2</numerusform>
            <numerusform>Le flux s’est arrêté (%1) et n’a pas pu être rétabli après %n tentatives. Dernière tentative&#xa0;: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot play &quot;%1&quot;: only network streams (%2) are played.</source>
        <translation>Impossible de lire «&#xa0;%1&#xa0;»&#xa0;: seuls les flux réseau (%2) sont lus.</translation>
    </message>
</context>
<context>
    <name>NowColumn</name>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>Show the programme now on each channel</source>
        <translation>Afficher le programme en cours sur chaque chaîne</translation>
    </message>
</context>
<context>
    <name>NowPlaying</name>
    <message>
        <source>Copy Title</source>
        <translation>Copier le titre</translation>
    </message>
    <message>
        <source>Recent titles</source>
        <translation>Titres récents</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>No channel</source>
        <translation>Aucune chaîne</translation>
    </message>
</context>
<context>
    <name>PlayerState</name>
    <message>
        <source>Opening media</source>
        <translation>Ouverture du média</translation>
    </message>
    <message>
        <source>Buffering (%1%)</source>
        <translation>Mise en mémoire tampon (%1 %)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Reconnecting ...</source>
        <translation>Reconnexion…</translation>
    </message>
</context>
<context>
    <name>PlaylistCommands</name>
    <message>
        <source>Playlists (*.m3u *.m3u8 *.pls)</source>
        <translation>Listes de lecture (*.m3u *.m3u8 *.pls)</translation>
    </message>
    <message>
        <source>Import Playlist</source>
        <translation>Importer une liste de lecture</translation>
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
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Add the channels to:</source>
        <translation>Ajouter les chaînes à&#xa0;:</translation>
    </message>
    <message>
        <source>Export Favorites</source>
        <translation>Exporter les favoris</translation>
    </message>
    <message>
        <source>Export List</source>
        <translation>Exporter la liste</translation>
    </message>
    <message>
        <source>Playlists (*.m3u)</source>
        <translation>Listes de lecture (*.m3u)</translation>
    </message>
    <message>
        <source>Import Playlist...</source>
        <translation>Importer une liste de lecture…</translation>
    </message>
    <message>
        <source>Export List...</source>
        <translation>Exporter la liste…</translation>
    </message>
    <message>
        <source>Export Favorites...</source>
        <translation>Exporter les favoris…</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation>Importation de %1…</translation>
    </message>
    <message>
        <source>Cannot import %1. %2</source>
        <translation>Impossible d’importer %1. %2</translation>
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
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>No channels added.</source>
        <translation>Aucune chaîne ajoutée.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n channel to %1.</source>
        <translation>
            <numerusform>%n chaîne ajoutée à «&#xa0;%1&#xa0;».</numerusform>
            <numerusform>%n chaîne ajoutée à «&#xa0;%1&#xa0;».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n channels to %1.</source>
        <translation>
            <numerusform>%n chaîne ajoutée à «&#xa0;%1&#xa0;».</numerusform>
            <numerusform>%n chaînes ajoutées à «&#xa0;%1&#xa0;».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the list</source>
        <translation>
            <numerusform>%n déjà dans la liste</numerusform>
            <numerusform>%n déjà dans la liste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not a network stream</source>
        <translation>
            <numerusform>%n qui n’est pas un flux réseau</numerusform>
            <numerusform>%n qui ne sont pas des flux réseau</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unusable</source>
        <translation>
            <numerusform>%n inutilisable</numerusform>
            <numerusform>%n inutilisables</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped: %1.</source>
        <translation>Ignorées&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>PlaylistFile</name>
    <message>
        <source>This file is not a playlist.</source>
        <translation>Ce fichier n’est pas une liste de lecture.</translation>
    </message>
    <message>
        <source>This is an HLS media playlist (the segments of one stream), not a list of channels.</source>
        <translation>Il s’agit d’une liste de lecture HLS de média (les segments d’un seul flux), pas d’une liste de chaînes.</translation>
    </message>
    <message>
        <source>This is an HLS variant playlist (one stream in several qualities), not a list of channels.</source>
        <translation>Il s’agit d’une liste de lecture HLS de variantes (un seul flux en plusieurs qualités), pas d’une liste de chaînes.</translation>
    </message>
    <message>
        <source>The playlist could not be read: %1</source>
        <translation>Impossible de lire la liste de lecture&#xa0;: %1</translation>
    </message>
    <message>
        <source>The playlist is too large (%1 MiB; at most %2 MiB).</source>
        <translation>La liste de lecture est trop grande (%1 Mio&#xa0;; %2 Mio au plus).</translation>
    </message>
    <message>
        <source>The playlist is too large (at most %1 MiB).</source>
        <translation>La liste de lecture est trop grande (%1 Mio au plus).</translation>
    </message>
</context>
<context>
    <name>PlaylistSourceCommands</name>
    <message>
        <source>Add Playlist Source...</source>
        <translation>Ajouter une source de liste…</translation>
    </message>
    <message>
        <source>Refresh Playlist Sources</source>
        <translation>Actualiser les sources de listes</translation>
    </message>
    <message>
        <source>Playlist Sources...</source>
        <translation>Sources de listes…</translation>
    </message>
    <message>
        <source>Please enter a name for the playlist source.</source>
        <translation>Veuillez saisir un nom pour la source de liste.</translation>
    </message>
    <message>
        <source>Please enter the playlist&apos;s address or choose its file.</source>
        <translation>Veuillez saisir l’adresse de la liste de lecture ou choisir son fichier.</translation>
    </message>
    <message>
        <source>There is no playlist file %1.</source>
        <translation>Le fichier de liste de lecture %1 n’existe pas.</translation>
    </message>
    <message numerus="yes">
        <source>No more than %n playlist sources can be kept.</source>
        <translation>
            <numerusform>Vous ne pouvez pas garder plus de %n source de liste.</numerusform>
            <numerusform>Vous ne pouvez pas garder plus de %n sources de listes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Refreshing %1...</source>
        <translation>Actualisation de %1…</translation>
    </message>
    <message numerus="yes">
        <source>Refreshing %n playlist sources...</source>
        <translation>
            <numerusform>Actualisation de %n source de liste…</numerusform>
            <numerusform>Actualisation de %n sources de listes…</numerusform>
        </translation>
    </message>
    <message>
        <source>Playlist Sources</source>
        <translation>Sources de listes de lecture</translation>
    </message>
    <message>
        <source>&quot;%1&quot; had used up its channel numbers: its channels were numbered anew, and their favourite marks are gone.</source>
        <translation>«&#xa0;%1&#xa0;» avait épuisé ses numéros de chaîne&#xa0;: ses chaînes ont été renumérotées et leurs marques de favori ont disparu.</translation>
    </message>
    <message>
        <source>Could not refresh &quot;%1&quot;: %2. Its last good list is kept.</source>
        <translation>Impossible d’actualiser «&#xa0;%1&#xa0;»&#xa0;: %2. Sa dernière liste valide est conservée.</translation>
    </message>
    <message>
        <source>Could not refresh &quot;%1&quot;: %2.</source>
        <translation>Impossible d’actualiser «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Remove the playlist source &quot;%1&quot; and its channels?</source>
        <translation>Supprimer la source de liste «&#xa0;%1&#xa0;» et ses chaînes&#xa0;?</translation>
    </message>
    <message>
        <source>%1
Add &quot;%2&quot; as one channel instead?</source>
        <translation>%1
Ajouter plutôt «&#xa0;%2&#xa0;» comme une seule chaîne&#xa0;?</translation>
    </message>
</context>
<context>
    <name>PlaylistSourceDialogs</name>
    <message>
        <source>Browse...</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Refresh All</source>
        <translation>Tout actualiser</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>Supprimer…</translation>
    </message>
</context>
<context>
    <name>PlaylistSources</name>
    <message>
        <source>Cannot create %1</source>
        <translation>Impossible de créer %1</translation>
    </message>
    <message>
        <source>The list of playlist sources could not be read. It was kept as %1.</source>
        <translation>Impossible de lire la liste des sources de listes. Elle a été conservée sous %1.</translation>
    </message>
    <message>
        <source>The list of playlist sources could not be read (%1).</source>
        <translation>Impossible de lire la liste des sources de listes (%1).</translation>
    </message>
    <message>
        <source>The playlist holds no channels.</source>
        <translation>La liste de lecture ne contient aucune chaîne.</translation>
    </message>
    <message>
        <source>The playlist could not be read: %1</source>
        <translation>Impossible de lire la liste de lecture&#xa0;: %1</translation>
    </message>
    <message>
        <source>The playlist is too large (at most %1 MiB).</source>
        <translation>La liste de lecture est trop grande (%1 Mio au plus).</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>Impossible de supprimer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The saved list of &quot;%1&quot; could not be read: %2</source>
        <translation>Impossible de lire la liste enregistrée de «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>PlaylistSourcesDialog</name>
    <message>
        <source>Playlist Sources</source>
        <translation>Sources de listes de lecture</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Chaînes</translation>
    </message>
    <message>
        <source>Last refresh</source>
        <translation>Dernière actualisation</translation>
    </message>
    <message>
        <source>Last error</source>
        <translation>Dernière erreur</translation>
    </message>
    <message>
        <source> h</source>
        <translation> h</translation>
    </message>
    <message>
        <source>Refresh at start after:</source>
        <translation>Actualiser au démarrage après&#xa0;:</translation>
    </message>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Guide</source>
        <translation>Guide des programmes</translation>
    </message>
    <message>
        <source>Tellvane needs the mpv library (libmpv), which your distribution ships (libmpv2 on Debian and Ubuntu). Would you like to open its installation page now?</source>
        <translation>Tellvane a besoin de la bibliothèque mpv (libmpv), fournie par votre distribution (libmpv2 sous Debian et Ubuntu). Voulez-vous ouvrir sa page d’installation maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
</context>
<context>
    <name>ProgrammeNowLine</name>
    <message>
        <source>No programme now</source>
        <translation>Aucun programme en ce moment</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Ensuite&#xa0;: %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n min</source>
        <translation>
            <numerusform>%1 sur %n min</numerusform>
            <numerusform>%1 sur %n min</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgrammeSearchDialog</name>
    <message>
        <source>Search Programmes</source>
        <translation>Rechercher des programmes</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Chaîne</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Me rappeler</translation>
    </message>
    <message>
        <source>There is no programme guide yet.</source>
        <translation>Il n’y a pas encore de guide des programmes.</translation>
    </message>
    <message>
        <source>No programme found.</source>
        <translation>Aucun programme trouvé.</translation>
    </message>
    <message>
        <source>1 programme found.</source>
        <translation>1 programme trouvé.</translation>
    </message>
    <message numerus="yes">
        <source>%n programmes found.</source>
        <translation>
            <numerusform>%n programme trouvé.</numerusform>
            <numerusform>%n programmes trouvés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The first %n programmes found.</source>
        <translation>
            <numerusform>Les %n premiers programmes trouvés.</numerusform>
            <numerusform>Les %n premiers programmes trouvés.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordButton</name>
    <message>
        <source>Record the playing channel</source>
        <translation>Enregistrer la chaîne en cours</translation>
    </message>
    <message>
        <source>Stop Recording (%1:%2)</source>
        <translation>Arrêter l’enregistrement (%1:%2)</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>This programme has already started.</source>
        <translation>Ce programme a déjà commencé.</translation>
    </message>
</context>
<context>
    <name>ScheduleDialog</name>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Me rappeler</translation>
    </message>
    <message>
        <source>Schedule - %1</source>
        <translation>Programme – %1</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>There is no programme guide yet.</source>
        <translation>Il n’y a pas encore de guide des programmes.</translation>
    </message>
    <message>
        <source>The guide has no programmes for this channel.</source>
        <translation>Le guide n’a aucun programme pour cette chaîne.</translation>
    </message>
    <message>
        <source>The guide has no programmes for this day.</source>
        <translation>Le guide n’a aucun programme pour ce jour.</translation>
    </message>
</context>
<context>
    <name>ScreenSaverInhibitor</name>
    <message>
        <source>Playing a channel</source>
        <translation>Lecture d’une chaîne</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Failed to create key %1</source>
        <translation>Impossible de créer la clé %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossible d’enregistrer les données de «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>SleepTimer</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel Sleep Timer</source>
        <translation>Annuler la mise en veille</translation>
    </message>
    <message>
        <source>Sleep %1 min</source>
        <translation>Veille %1 min</translation>
    </message>
    <message numerus="yes">
        <source>Playback stops in %n minutes</source>
        <translation>
            <numerusform>La lecture s’arrête dans %n minute</numerusform>
            <numerusform>La lecture s’arrête dans %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Veille</translation>
    </message>
    <message>
        <source>Stop playback after a while</source>
        <translation>Arrêter la lecture après un délai</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Please wait ...</source>
        <translation>Veuillez patienter…</translation>
    </message>
</context>
<context>
    <name>StreamRecorder</name>
    <message>
        <source>Nothing is playing.</source>
        <translation>Aucune lecture en cours.</translation>
    </message>
    <message>
        <source>Cannot record: the folder %1 cannot be created.</source>
        <translation>Enregistrement impossible&#xa0;: le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>Cannot record to %1: %2</source>
        <translation>Impossible d’enregistrer dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Recording stopped: %1 could not be written (%2). What was recorded is kept.</source>
        <translation>Enregistrement arrêté&#xa0;: impossible d’écrire %1 (%2). Ce qui a été enregistré est conservé.</translation>
    </message>
</context>
<context>
    <name>TellvaneApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Chaîne suivante</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Chaîne précédente</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Afficher la fenêtre</translation>
    </message>
    <message>
        <source>Hide window</source>
        <translation>Masquer la fenêtre</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>UpdateCommand</name>
    <message>
        <source>Channel list successfully updated. Would you like to visit our website to check software updates?</source>
        <translation>La liste des chaînes a été mise à jour. Voulez-vous visiter notre site web pour vérifier les mises à jour du logiciel&#xa0;?</translation>
    </message>
</context>
<context>
    <name>UserChannelEdit</name>
    <message>
        <source>Please Select a Category.</source>
        <translation>Veuillez choisir une catégorie.</translation>
    </message>
    <message>
        <source>Please Enter Name.</source>
        <translation>Veuillez saisir un nom.</translation>
    </message>
    <message>
        <source>Please Enter URL.</source>
        <translation>Veuillez saisir une URL.</translation>
    </message>
    <message>
        <source>Please Select a Type.</source>
        <translation>Veuillez choisir un type.</translation>
    </message>
    <message>
        <source>Please Select a Country.</source>
        <translation>Veuillez choisir un pays.</translation>
    </message>
    <message>
        <source>Please Select a Genre.</source>
        <translation>Veuillez choisir un genre.</translation>
    </message>
    <message>
        <source>A duplicate value was detected. </source>
        <translation>Cette valeur existe déjà. </translation>
    </message>
    <message>
        <source>The Bitrate must be a whole number from 0 to 2147483647, or empty.</source>
        <translation>Le débit doit être un nombre entier de 0 à 2147483647, ou rester vide.</translation>
    </message>
    <message>
        <source>The %1 must not contain &quot;|&quot; or a line break.</source>
        <translation>Le champ «&#xa0;%1&#xa0;» ne doit contenir ni «&#xa0;|&#xa0;» ni saut de ligne.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
</context>
<context>
    <name>UserFiles</name>
    <message>
        <source>Cannot create folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Error reading userdef.dat %1: %2</source>
        <translation>Erreur de lecture de userdef.dat %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>line %1 is not a valid user channel</source>
        <translation>la ligne %1 n’est pas une chaîne utilisateur valide</translation>
    </message>
    <message>
        <source>Please, restart application</source>
        <translation>Veuillez redémarrer l’application</translation>
    </message>
</context>
<context>
    <name>WindowTray</name>
    <message>
        <source>Keep the radio playing when the window is closed? Tellvane then stays in the tray, where its menu shows the window again or quits. This answer is remembered.</source>
        <translation>Continuer la lecture de la radio quand la fenêtre est fermée&#xa0;? Tellvane reste alors dans la zone de notification, où son menu réaffiche la fenêtre ou quitte le programme. Cette réponse est mémorisée.</translation>
    </message>
</context>
<context>
    <name>XmltvReader</name>
    <message>
        <source>An element of the guide is larger than %1, more than any guide needs.</source>
        <translation>Un élément du guide dépasse %1, bien plus qu’il n’en faut.</translation>
    </message>
    <message>
        <source>The file is not an XMLTV guide: it holds no &lt;tv&gt; element.</source>
        <translation>Le fichier n’est pas un guide XMLTV&#xa0;: il ne contient aucun élément &lt;tv&gt;.</translation>
    </message>
    <message>
        <source>The guide ends early after line %1: the file is incomplete.</source>
        <translation>Le guide s’arrête trop tôt après la ligne %1&#xa0;: le fichier est incomplet.</translation>
    </message>
    <message>
        <source>The guide is not well-formed XML at line %1, column %2: %3</source>
        <translation>Le guide n’est pas du XML bien formé à la ligne %1, colonne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>The guide declares entities in its document type, which a guide never needs; it is refused.</source>
        <translation>Le guide déclare des entités dans son type de document, ce dont un guide n’a jamais besoin&#xa0;; il est refusé.</translation>
    </message>
    <message>
        <source>The guide nests its elements deeper than %1 levels.</source>
        <translation>Le guide imbrique ses éléments sur plus de %1 niveaux.</translation>
    </message>
    <message>
        <source>The file is not an XMLTV guide: its root element is &lt;%1&gt;.</source>
        <translation>Le fichier n’est pas un guide XMLTV&#xa0;: son élément racine est &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>The guide holds more than %1 programmes, more than any guide needs.</source>
        <translation>Le guide contient plus de %1 programmes, bien plus qu’il n’en faut.</translation>
    </message>
    <message>
        <source>The guide import was cancelled.</source>
        <translation>L’importation du guide a été annulée.</translation>
    </message>
    <message>
        <source>The guide file is empty.</source>
        <translation>Le fichier du guide est vide.</translation>
    </message>
</context>
</TS>
