<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AddGuideSourceDialog</name>
    <message>
        <source>Add Guide Source</source>
        <translation>Añadir fuente de guía</translation>
    </message>
    <message>
        <source>https://.../guide.xml.gz or a file</source>
        <translation>https://.../guide.xml.gz o un archivo</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Address or file:</source>
        <translation>&amp;Dirección o archivo:</translation>
    </message>
    <message>
        <source>Guide File</source>
        <translation>Archivo de guía</translation>
    </message>
    <message>
        <source>XMLTV guides (*.xml *.xml.gz *.gz);;All files (*)</source>
        <translation>Guías XMLTV (*.xml *.xml.gz *.gz);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>AddPlaylistSourceDialog</name>
    <message>
        <source>Add Playlist Source</source>
        <translation>Añadir fuente de lista</translation>
    </message>
    <message>
        <source>https://... or a file</source>
        <translation>https://... o un archivo</translation>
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
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Address or file:</source>
        <translation>&amp;Dirección o archivo:</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>&amp;Categoría:</translation>
    </message>
    <message>
        <source>Playlist File</source>
        <translation>Archivo de lista</translation>
    </message>
    <message>
        <source>Playlists (*.m3u *.m3u8 *.pls);;All files (*)</source>
        <translation>Listas de reproducción (*.m3u *.m3u8 *.pls);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>BackgroundWork</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CatalogueLoader</name>
    <message>
        <source>The channel list is damaged (%1, line %2). Please download a new one.</source>
        <translation>La lista de canales está dañada (%1, línea %2). Descargue una nueva.</translation>
    </message>
    <message>
        <source>The channel list is too large for this computer.</source>
        <translation>La lista de canales es demasiado grande para este equipo.</translation>
    </message>
    <message numerus="yes">
        <source>The channel list is too large for this computer: %n channels.</source>
        <translation>
            <numerusform>La lista de canales es demasiado grande para este equipo: %n canal.</numerusform>
            <numerusform>La lista de canales es demasiado grande para este equipo: %n canales.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CategoryBar</name>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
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
        <translation>Vídeo</translation>
    </message>
</context>
<context>
    <name>ChannelActions</name>
    <message>
        <source>Are you sure that you want to permanently delete the selected channel?</source>
        <translation>¿Seguro que quiere eliminar definitivamente el canal seleccionado?</translation>
    </message>
    <message>
        <source>Would you like to add %1 to your favorites?</source>
        <translation>¿Quiere añadir %1 a sus favoritos?</translation>
    </message>
    <message>
        <source>Would you like to remove %1 from your favorites?</source>
        <translation>¿Quiere quitar %1 de sus favoritos?</translation>
    </message>
    <message>
        <source>You can only delete or modify the user-defined channels, but you can send us updates, corrections by email %1.  Update will automatically update your channels over the next several days with the requisites updates.</source>
        <translation>Solo puede eliminar o modificar los canales definidos por usted, pero puede enviarnos actualizaciones y correcciones por correo a %1.  «Actualizar» pondrá al día sus canales automáticamente en los próximos días.</translation>
    </message>
</context>
<context>
    <name>ChannelAttributeFile</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: it is larger than %2 MiB.</source>
        <translation>No se puede leer %1: ocupa más de %2 MiB.</translation>
    </message>
</context>
<context>
    <name>ChannelCommands</name>
    <message>
        <source>This channel comes from a playlist source: it changes when the source is refreshed.</source>
        <translation>Este canal procede de una fuente de lista: cambia cuando se actualiza la fuente.</translation>
    </message>
</context>
<context>
    <name>ChannelDialog</name>
    <message>
        <source>Add/Update Channel</source>
        <translation>Añadir/actualizar canal</translation>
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
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Test Channel</source>
        <translation>Probar canal</translation>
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
        <translation>¡Confirmo que el canal funciona!</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Añadir canal</translation>
    </message>
    <message>
        <source>Category*</source>
        <translation>Categoría*</translation>
    </message>
    <message>
        <source>Name*</source>
        <translation>Nombre*</translation>
    </message>
    <message>
        <source>URL*</source>
        <translation>URL*</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Tasa de bits</translation>
    </message>
    <message>
        <source>Type*</source>
        <translation>Tipo*</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>Country*</source>
        <translation>País*</translation>
    </message>
    <message>
        <source>Genre*</source>
        <translation>Género*</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Only network stream addresses (%1) can be tested.</source>
        <translation>Solo se pueden probar direcciones de flujos de red (%1).</translation>
    </message>
</context>
<context>
    <name>ChannelFinder</name>
    <message>
        <source>Could not find &quot;%1&quot;</source>
        <translation>No se encontró «%1»</translation>
    </message>
</context>
<context>
    <name>ChannelMenu</name>
    <message>
        <source>Watch/Listen</source>
        <translation>Ver/Escuchar</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message>
        <source>Remove from Fav</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>Visit Homepage</source>
        <translation>Visitar página web</translation>
    </message>
    <message>
        <source>Update Channel</source>
        <translation>Actualizar canal</translation>
    </message>
    <message>
        <source>Remove Channel</source>
        <translation>Eliminar canal</translation>
    </message>
    <message>
        <source>Rate Channel</source>
        <translation>Valorar canal</translation>
    </message>
    <message>
        <source>Flag Channel</source>
        <translation>Marcar canal</translation>
    </message>
    <message>
        <source>5 stars</source>
        <translation>5 estrellas</translation>
    </message>
    <message>
        <source>4 stars</source>
        <translation>4 estrellas</translation>
    </message>
    <message>
        <source>3 stars</source>
        <translation>3 estrellas</translation>
    </message>
    <message>
        <source>2 stars</source>
        <translation>2 estrellas</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>1 estrella</translation>
    </message>
    <message>
        <source>Work fine</source>
        <translation>Funciona bien</translation>
    </message>
    <message>
        <source>Not working</source>
        <translation>No funciona</translation>
    </message>
    <message>
        <source>Wrong info</source>
        <translation>Datos erróneos</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicado</translation>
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
        <translation>Canal</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Género</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Tasa de bits</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
</context>
<context>
    <name>DataSequences</name>
    <message>
        <source>List of channels is outdated. Would you like to download the new one now?</source>
        <translation>La lista de canales está desactualizada. ¿Quiere descargar la nueva ahora?</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>update list ...</source>
        <translation>actualizar lista…</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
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
        <translation> descargando  %1 de %2…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Interrumpido</translation>
    </message>
    <message>
        <source>Incomplete download</source>
        <translation>Descarga incompleta</translation>
    </message>
    <message>
        <source>Unknown protocol</source>
        <translation>Protocolo desconocido</translation>
    </message>
    <message>
        <source>Complete!</source>
        <translation>¡Completado!</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Country filter</source>
        <translation>Filtro por país</translation>
    </message>
    <message>
        <source>All Countries</source>
        <translation>Todos los países</translation>
    </message>
    <message>
        <source>Source filter</source>
        <translation>Filtro por fuente</translation>
    </message>
    <message>
        <source>use right-click menu</source>
        <translation>menú con clic derecho</translation>
    </message>
    <message>
        <source>Clear Filter</source>
        <translation>Quitar filtro</translation>
    </message>
    <message>
        <source>All sources</source>
        <translation>Todas las fuentes</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Catálogo</translation>
    </message>
    <message>
        <source>My channels</source>
        <translation>Mis canales</translation>
    </message>
</context>
<context>
    <name>FilterDialog</name>
    <message>
        <source>&apos;&apos;%1&apos;&apos; is not a valid integer value</source>
        <translation>«%1» no es un número entero válido</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>All or part of the file name:</source>
        <translation>Nombre o parte de él:</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>All Countries</source>
        <translation>Todos los países</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Género</translation>
    </message>
    <message>
        <source>All Genres</source>
        <translation>Todos los géneros</translation>
    </message>
    <message>
        <source>Bitrate (at least)</source>
        <translation>Tasa de bits (mínima)</translation>
    </message>
    <message>
        <source>Filter away channels flaged as:</source>
        <translation>Ocultar canales marcados como:</translation>
    </message>
    <message>
        <source>Works fine</source>
        <translation>Funciona</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicado</translation>
    </message>
    <message>
        <source>Not working</source>
        <translation>No funciona</translation>
    </message>
    <message>
        <source>Wrong info</source>
        <translation>Datos erróneos</translation>
    </message>
    <message>
        <source>Spam</source>
        <translation>Spam</translation>
    </message>
    <message>
        <source>Set Filter</source>
        <translation>Aplicar filtro</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Mayúsculas/minúsculas</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Arriba</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Aba&amp;jo</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>Buscar &amp;siguiente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>GlowButton</name>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Display favorites</source>
        <translation>Mostrar favoritos</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Update channels</source>
        <translation>Actualizar la lista de canales</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Submit channel</source>
        <translation>Enviar un canal</translation>
    </message>
    <message>
        <source>Stop &amp; Start Channel</source>
        <translation>Detener e iniciar el canal</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>START CHANNEL</source>
        <translation>REPRODUCIR</translation>
    </message>
    <message>
        <source>STOP CHANNEL</source>
        <translation>DETENER</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Canal anterior</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Canal siguiente</translation>
    </message>
    <message>
        <source>Enter to full screen</source>
        <translation>Pantalla completa</translation>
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
        <translation>La guía de programación ocupa más de %1 descomprimida, más de lo que necesita cualquier guía.</translation>
    </message>
    <message>
        <source>The guide cannot be read: %1</source>
        <translation>No se puede leer la guía de programación: %1</translation>
    </message>
    <message>
        <source>The guide cannot be unpacked: zlib did not start.</source>
        <translation>No se puede descomprimir la guía de programación: zlib no se inició.</translation>
    </message>
    <message>
        <source>The guide&apos;s gzip data ends early: the file is incomplete.</source>
        <translation>Los datos gzip de la guía terminan antes de tiempo: el archivo está incompleto.</translation>
    </message>
    <message>
        <source>The guide&apos;s gzip data is damaged (%1).</source>
        <translation>Los datos gzip de la guía están dañados (%1).</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GuideChannelCommand</name>
    <message>
        <source>Choose guide channel...</source>
        <translation>Elegir canal de la guía…</translation>
    </message>
    <message>
        <source>The guide channel could not be saved: %1</source>
        <translation>No se pudo guardar el canal de la guía: %1</translation>
    </message>
</context>
<context>
    <name>GuideChannelDialog</name>
    <message>
        <source>Current guide channel</source>
        <translation>Canal de la guía actual</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Choose guide channel</source>
        <translation>Elegir canal de la guía</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no guide channel.</source>
        <translation>«%1» no tiene canal de guía.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; shows the guide of %2 (%3), as you chose.</source>
        <translation>«%1» muestra la guía de %2 (%3), como usted eligió.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; shows the guide of %2 (%3), found automatically.</source>
        <translation>«%1» muestra la guía de %2 (%3), encontrada automáticamente.</translation>
    </message>
    <message>
        <source>Filter by name or id</source>
        <translation>Filtrar por nombre o ID</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Give up your choice: the channel&apos;s guide is found automatically</source>
        <translation>Descartar su elección: la guía del canal se busca automáticamente</translation>
    </message>
</context>
<context>
    <name>GuideDays</name>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Mañana</translation>
    </message>
</context>
<context>
    <name>GuideGridDialog</name>
    <message>
        <source>Programme Guide</source>
        <translation>Guía de programación</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Recordarme</translation>
    </message>
    <message>
        <source>The guide has no programmes for the favourites or the channels shown.</source>
        <translation>La guía no tiene programas para los favoritos ni para los canales mostrados.</translation>
    </message>
    <message>
        <source>There is no programme guide yet.</source>
        <translation>Aún no hay guía de programación.</translation>
    </message>
</context>
<context>
    <name>GuideImport</name>
    <message>
        <source>The guide cannot be written to %1: %2</source>
        <translation>No se puede escribir la guía de programación en %1: %2</translation>
    </message>
    <message>
        <source>The guide names more than %1 channels, more than any guide needs.</source>
        <translation>La guía de programación incluye más de %1 canales, más de los que necesita cualquier guía.</translation>
    </message>
    <message>
        <source>The guide file %1 cannot be read: %2</source>
        <translation>No se puede leer el archivo de guía %1: %2</translation>
    </message>
    <message>
        <source>The guide folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta de la guía %1.</translation>
    </message>
</context>
<context>
    <name>GuideRefresh</name>
    <message>
        <source>The guide folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta de la guía %1.</translation>
    </message>
    <message>
        <source>The guide &quot;%1&quot; has no file %2.</source>
        <translation>La guía «%1» no tiene el archivo %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>the server answered %1 without a guide</source>
        <translation>el servidor respondió %1 sin guía</translation>
    </message>
    <message>
        <source>Could not fetch the guide &quot;%1&quot;: %2. Its last copy is used.</source>
        <translation>No se pudo obtener la guía «%1»: %2. Se usa su última copia.</translation>
    </message>
    <message>
        <source>Could not fetch the guide &quot;%1&quot;: %2.</source>
        <translation>No se pudo obtener la guía «%1»: %2.</translation>
    </message>
    <message>
        <source>The guide could not be updated: %1. The last guide is kept.</source>
        <translation>No se pudo actualizar la guía: %1. Se conserva la última guía.</translation>
    </message>
    <message>
        <source>The guide &quot;%1&quot; could not be read: %2. Its last copy is used.</source>
        <translation>No se pudo leer la guía «%1»: %2. Se usa su última copia.</translation>
    </message>
    <message>
        <source>The guide &quot;%1&quot; could not be read: %2.</source>
        <translation>No se pudo leer la guía «%1»: %2.</translation>
    </message>
    <message>
        <source>Tellvane service</source>
        <translation>servicio de Tellvane</translation>
    </message>
</context>
<context>
    <name>GuideSourceCommands</name>
    <message>
        <source>Refresh Guide</source>
        <translation>Actualizar guía</translation>
    </message>
    <message>
        <source>Guide Sources...</source>
        <translation>Fuentes de la guía…</translation>
    </message>
    <message>
        <source>Programme Guide</source>
        <translation>Guía de programación</translation>
    </message>
    <message>
        <source>Refreshing the programme guide...</source>
        <translation>Actualizando la guía de programación…</translation>
    </message>
    <message>
        <source>Please enter a name for the guide source.</source>
        <translation>Introduzca un nombre para la fuente de guía.</translation>
    </message>
    <message>
        <source>Please enter the guide&apos;s address or choose its file.</source>
        <translation>Introduzca la dirección de la guía o elija su archivo.</translation>
    </message>
    <message>
        <source>There is no guide file %1.</source>
        <translation>No existe el archivo de guía %1.</translation>
    </message>
    <message numerus="yes">
        <source>No more than %n guide sources can be kept.</source>
        <translation>
            <numerusform>No se puede guardar más de %n fuente de guía.</numerusform>
            <numerusform>No se pueden guardar más de %n fuentes de guía.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; reads this guide already.</source>
        <translation>«%1» ya lee esta guía.</translation>
    </message>
    <message>
        <source>Remove the guide source &quot;%1&quot;?</source>
        <translation>¿Eliminar la fuente de guía «%1»?</translation>
    </message>
</context>
<context>
    <name>GuideSourceDialogs</name>
    <message>
        <source>Browse...</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Añadir…</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>Eliminar…</translation>
    </message>
    <message>
        <source>Refresh Guide</source>
        <translation>Actualizar guía</translation>
    </message>
</context>
<context>
    <name>GuideSources</name>
    <message>
        <source>Cannot create %1</source>
        <translation>No se puede crear %1</translation>
    </message>
    <message>
        <source>The guide source list %1 is damaged; it is read as empty.</source>
        <translation>La lista de fuentes de guía %1 está dañada; se lee como vacía.</translation>
    </message>
</context>
<context>
    <name>GuideSourcesDialog</name>
    <message>
        <source>Guide Sources</source>
        <translation>Fuentes de la guía</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Address or file</source>
        <translation>Dirección o archivo</translation>
    </message>
    <message>
        <source>The guides of the service and of your playlist sources are read as well; where two guides have one channel, the one listed first wins.</source>
        <translation>También se leen las guías del servicio y de sus fuentes de listas; si dos guías tienen un mismo canal, gana la que aparece primero.</translation>
    </message>
    <message>
        <source> h</source>
        <translation> h</translation>
    </message>
    <message>
        <source>Refresh at start after:</source>
        <translation>Actualizar al iniciar tras:</translation>
    </message>
    <message>
        <source>Last refresh: %1</source>
        <translation>Última actualización: %1</translation>
    </message>
    <message>
        <source>Last refresh: never</source>
        <translation>Última actualización: nunca</translation>
    </message>
</context>
<context>
    <name>GuideStore</name>
    <message>
        <source>The guide in %1 cannot be read: %2</source>
        <translation>No se puede leer la guía de %1: %2</translation>
    </message>
    <message>
        <source>it was written by another version of the program; import it again.</source>
        <translation>la escribió otra versión del programa; vuelva a importarla.</translation>
    </message>
</context>
<context>
    <name>GuideViews</name>
    <message>
        <source>Cancel reminder</source>
        <translation>Cancelar recordatorio</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Recordarme</translation>
    </message>
    <message>
        <source>Schedule...</source>
        <translation>Programación…</translation>
    </message>
    <message>
        <source>Programme Guide...</source>
        <translation>Guía de programación…</translation>
    </message>
    <message>
        <source>Search Programmes...</source>
        <translation>Buscar programas…</translation>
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
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Download refused: the reply is larger than %1</source>
        <translation>Descarga rechazada: la respuesta ocupa más de %1</translation>
    </message>
    <message>
        <source>Timed out: no data for %1 ms</source>
        <translation>Tiempo agotado: sin datos durante %1 ms</translation>
    </message>
    <message>
        <source>Invalid address: %1</source>
        <translation>Dirección no válida: %1</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Demasiadas redirecciones</translation>
    </message>
    <message>
        <source>Redirect refused: %1</source>
        <translation>Redirección rechazada: %1</translation>
    </message>
    <message>
        <source>Network error %1</source>
        <translation>Error de red %1</translation>
    </message>
    <message>
        <source>Transfer cancelled</source>
        <translation>Transferencia cancelada</translation>
    </message>
    <message>
        <source>The download cannot be written: %1</source>
        <translation>No se puede escribir la descarga: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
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
        <translation>Vídeo</translation>
    </message>
</context>
<context>
    <name>Metafile</name>
    <message>
        <source>The response is empty.</source>
        <translation>La respuesta está vacía.</translation>
    </message>
    <message>
        <source>The response is binary data, not a playlist.</source>
        <translation>La respuesta son datos binarios, no una lista de reproducción.</translation>
    </message>
    <message>
        <source>The response is larger than %1 MiB and not a stream.</source>
        <translation>La respuesta ocupa más de %1 MiB y no es un flujo.</translation>
    </message>
    <message>
        <source>The response is a web page, not a stream or a playlist.</source>
        <translation>La respuesta es una página web, no un flujo ni una lista de reproducción.</translation>
    </message>
    <message>
        <source>The response is a document (&lt;%1&gt;), not a stream or a playlist.</source>
        <translation>La respuesta es un documento (&lt;%1&gt;), no un flujo ni una lista de reproducción.</translation>
    </message>
    <message>
        <source>The response names no stream address</source>
        <translation>La respuesta no indica ninguna dirección de flujo</translation>
    </message>
    <message>
        <source>The %1 playlist names no stream address</source>
        <translation>La lista %1 no indica ninguna dirección de flujo</translation>
    </message>
</context>
<context>
    <name>MetafileResolver</name>
    <message>
        <source>No stream or playlist arrived within %1 seconds (%2).</source>
        <translation>No llegó ningún flujo ni lista en %1 segundos (%2).</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>tiempo agotado</translation>
    </message>
    <message>
        <source>The playlist names no stream that can be tried.</source>
        <translation>La lista no incluye ningún flujo que se pueda probar.</translation>
    </message>
    <message>
        <source>Playlists nested more than %1 deep (%2)</source>
        <translation>Listas anidadas en más de %1 niveles (%2)</translation>
    </message>
</context>
<context>
    <name>MpvPlayer</name>
    <message>
        <source>Cannot play &quot;%1&quot;: %2</source>
        <translation>No se puede reproducir «%1»: %2</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>tiempo agotado</translation>
    </message>
    <message>
        <source>connection closed</source>
        <translation>conexión cerrada</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was refused: it is not trusted by this system&apos;s certificate authorities. %1</source>
        <translation>Se rechazó el certificado del servidor: las autoridades de certificación de este sistema no confían en él. %1</translation>
    </message>
    <message numerus="yes">
        <source> (timed out: no answer within %n seconds)</source>
        <translation>
            <numerusform> (tiempo agotado: sin respuesta en %n segundo)</numerusform>
            <numerusform> (tiempo agotado: sin respuesta en %n segundos)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The stream stopped (%1) and could not be reconnected after %n attempts. Last attempt: %2</source>
        <translation>
            <numerusform>El flujo se detuvo (%1) y no se pudo reconectar tras %n intento. Último intento: %2</numerusform>
            <numerusform>El flujo se detuvo (%1) y no se pudo reconectar tras %n intentos. Último intento: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot play &quot;%1&quot;: only network streams (%2) are played.</source>
        <translation>No se puede reproducir «%1»: solo se reproducen flujos de red (%2).</translation>
    </message>
</context>
<context>
    <name>NowColumn</name>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Show the programme now on each channel</source>
        <translation>Mostrar el programa actual de cada canal</translation>
    </message>
</context>
<context>
    <name>NowPlaying</name>
    <message>
        <source>Copy Title</source>
        <translation>Copiar título</translation>
    </message>
    <message>
        <source>Recent titles</source>
        <translation>Títulos recientes</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>No channel</source>
        <translation>Ningún canal</translation>
    </message>
</context>
<context>
    <name>PlayerState</name>
    <message>
        <source>Opening media</source>
        <translation>Abriendo medio</translation>
    </message>
    <message>
        <source>Buffering (%1%)</source>
        <translation>Cargando búfer (%1 %)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Reproduciendo</translation>
    </message>
    <message>
        <source>Reconnecting ...</source>
        <translation>Reconectando…</translation>
    </message>
</context>
<context>
    <name>PlaylistCommands</name>
    <message>
        <source>Playlists (*.m3u *.m3u8 *.pls)</source>
        <translation>Listas de reproducción (*.m3u *.m3u8 *.pls)</translation>
    </message>
    <message>
        <source>Import Playlist</source>
        <translation>Importar lista de reproducción</translation>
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
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Add the channels to:</source>
        <translation>Añadir los canales a:</translation>
    </message>
    <message>
        <source>Export Favorites</source>
        <translation>Exportar favoritos</translation>
    </message>
    <message>
        <source>Export List</source>
        <translation>Exportar lista</translation>
    </message>
    <message>
        <source>Playlists (*.m3u)</source>
        <translation>Listas de reproducción (*.m3u)</translation>
    </message>
    <message>
        <source>Import Playlist...</source>
        <translation>Importar lista de reproducción…</translation>
    </message>
    <message>
        <source>Export List...</source>
        <translation>Exportar lista…</translation>
    </message>
    <message>
        <source>Export Favorites...</source>
        <translation>Exportar favoritos…</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation>Importando %1…</translation>
    </message>
    <message>
        <source>Cannot import %1. %2</source>
        <translation>No se puede importar %1. %2</translation>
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
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>No channels added.</source>
        <translation>No se añadió ningún canal.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n channel to %1.</source>
        <translation>
            <numerusform>Se añadió %n canal a «%1».</numerusform>
            <numerusform>Se añadió %n canal a «%1».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n channels to %1.</source>
        <translation>
            <numerusform>Se añadió %n canal a «%1».</numerusform>
            <numerusform>Se añadieron %n canales a «%1».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the list</source>
        <translation>
            <numerusform>%n ya en la lista</numerusform>
            <numerusform>%n ya en la lista</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not a network stream</source>
        <translation>
            <numerusform>%n que no es un flujo de red</numerusform>
            <numerusform>%n que no son flujos de red</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unusable</source>
        <translation>
            <numerusform>%n inutilizable</numerusform>
            <numerusform>%n inutilizables</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped: %1.</source>
        <translation>Omitidos: %1.</translation>
    </message>
</context>
<context>
    <name>PlaylistFile</name>
    <message>
        <source>This file is not a playlist.</source>
        <translation>Este archivo no es una lista de reproducción.</translation>
    </message>
    <message>
        <source>This is an HLS media playlist (the segments of one stream), not a list of channels.</source>
        <translation>Es una lista de medios HLS (los segmentos de un flujo), no una lista de canales.</translation>
    </message>
    <message>
        <source>This is an HLS variant playlist (one stream in several qualities), not a list of channels.</source>
        <translation>Es una lista de variantes HLS (un flujo en varias calidades), no una lista de canales.</translation>
    </message>
    <message>
        <source>The playlist could not be read: %1</source>
        <translation>No se pudo leer la lista de reproducción: %1</translation>
    </message>
    <message>
        <source>The playlist is too large (%1 MiB; at most %2 MiB).</source>
        <translation>La lista de reproducción es demasiado grande (%1 MiB; como máximo %2 MiB).</translation>
    </message>
    <message>
        <source>The playlist is too large (at most %1 MiB).</source>
        <translation>La lista de reproducción es demasiado grande (como máximo %1 MiB).</translation>
    </message>
</context>
<context>
    <name>PlaylistSourceCommands</name>
    <message>
        <source>Add Playlist Source...</source>
        <translation>Añadir fuente de lista…</translation>
    </message>
    <message>
        <source>Refresh Playlist Sources</source>
        <translation>Actualizar fuentes de listas</translation>
    </message>
    <message>
        <source>Playlist Sources...</source>
        <translation>Fuentes de listas…</translation>
    </message>
    <message>
        <source>Please enter a name for the playlist source.</source>
        <translation>Escriba un nombre para la fuente de lista.</translation>
    </message>
    <message>
        <source>Please enter the playlist&apos;s address or choose its file.</source>
        <translation>Escriba la dirección de la lista o elija su archivo.</translation>
    </message>
    <message>
        <source>There is no playlist file %1.</source>
        <translation>No existe el archivo de lista %1.</translation>
    </message>
    <message numerus="yes">
        <source>No more than %n playlist sources can be kept.</source>
        <translation>
            <numerusform>No se puede tener más de %n fuente de lista.</numerusform>
            <numerusform>No se pueden tener más de %n fuentes de listas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Refreshing %1...</source>
        <translation>Actualizando %1…</translation>
    </message>
    <message numerus="yes">
        <source>Refreshing %n playlist sources...</source>
        <translation>
            <numerusform>Actualizando %n fuente de lista…</numerusform>
            <numerusform>Actualizando %n fuentes de listas…</numerusform>
        </translation>
    </message>
    <message>
        <source>Playlist Sources</source>
        <translation>Fuentes de listas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; had used up its channel numbers: its channels were numbered anew, and their favourite marks are gone.</source>
        <translation>«%1» había agotado sus números de canal: sus canales se han renumerado y han perdido la marca de favorito.</translation>
    </message>
    <message>
        <source>Could not refresh &quot;%1&quot;: %2. Its last good list is kept.</source>
        <translation>No se pudo actualizar «%1»: %2. Se conserva su última lista válida.</translation>
    </message>
    <message>
        <source>Could not refresh &quot;%1&quot;: %2.</source>
        <translation>No se pudo actualizar «%1»: %2.</translation>
    </message>
    <message>
        <source>Remove the playlist source &quot;%1&quot; and its channels?</source>
        <translation>¿Eliminar la fuente de lista «%1» y sus canales?</translation>
    </message>
    <message>
        <source>%1
Add &quot;%2&quot; as one channel instead?</source>
        <translation>%1
¿Añadir «%2» como un solo canal?</translation>
    </message>
</context>
<context>
    <name>PlaylistSourceDialogs</name>
    <message>
        <source>Browse...</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Refresh All</source>
        <translation>Actualizar todo</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>Eliminar…</translation>
    </message>
</context>
<context>
    <name>PlaylistSources</name>
    <message>
        <source>Cannot create %1</source>
        <translation>No se puede crear %1</translation>
    </message>
    <message>
        <source>The list of playlist sources could not be read. It was kept as %1.</source>
        <translation>No se pudo leer la lista de fuentes de listas. Se ha guardado como %1.</translation>
    </message>
    <message>
        <source>The list of playlist sources could not be read (%1).</source>
        <translation>No se pudo leer la lista de fuentes de listas (%1).</translation>
    </message>
    <message>
        <source>The playlist holds no channels.</source>
        <translation>La lista de reproducción no contiene canales.</translation>
    </message>
    <message>
        <source>The playlist could not be read: %1</source>
        <translation>No se pudo leer la lista de reproducción: %1</translation>
    </message>
    <message>
        <source>The playlist is too large (at most %1 MiB).</source>
        <translation>La lista de reproducción es demasiado grande (como máximo %1 MiB).</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>No se puede eliminar %1: %2</translation>
    </message>
    <message>
        <source>The saved list of &quot;%1&quot; could not be read: %2</source>
        <translation>No se pudo leer la lista guardada de «%1»: %2</translation>
    </message>
</context>
<context>
    <name>PlaylistSourcesDialog</name>
    <message>
        <source>Playlist Sources</source>
        <translation>Fuentes de listas</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Last refresh</source>
        <translation>Última actualización</translation>
    </message>
    <message>
        <source>Last error</source>
        <translation>Último error</translation>
    </message>
    <message>
        <source> h</source>
        <translation> h</translation>
    </message>
    <message>
        <source>Refresh at start after:</source>
        <translation>Actualizar al iniciar tras:</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Guide</source>
        <translation>Guía de programación</translation>
    </message>
    <message>
        <source>Tellvane needs the mpv library (libmpv), which your distribution ships (libmpv2 on Debian and Ubuntu). Would you like to open its installation page now?</source>
        <translation>Tellvane necesita la biblioteca mpv (libmpv), que incluye su distribución (libmpv2 en Debian y Ubuntu). ¿Quiere abrir ahora su página de instalación?</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
</context>
<context>
    <name>ProgrammeNowLine</name>
    <message>
        <source>No programme now</source>
        <translation>Ningún programa ahora</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Después: %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n min</source>
        <translation>
            <numerusform>%1 de %n min</numerusform>
            <numerusform>%1 de %n min</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgrammeSearchDialog</name>
    <message>
        <source>Search Programmes</source>
        <translation>Buscar programas</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Recordarme</translation>
    </message>
    <message>
        <source>There is no programme guide yet.</source>
        <translation>Aún no hay guía de programación.</translation>
    </message>
    <message>
        <source>No programme found.</source>
        <translation>No se encontró ningún programa.</translation>
    </message>
    <message>
        <source>1 programme found.</source>
        <translation>1 programa encontrado.</translation>
    </message>
    <message numerus="yes">
        <source>%n programmes found.</source>
        <translation>
            <numerusform>%n programa encontrado.</numerusform>
            <numerusform>%n programas encontrados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The first %n programmes found.</source>
        <translation>
            <numerusform>Los primeros %n programas encontrados.</numerusform>
            <numerusform>Los primeros %n programas encontrados.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordButton</name>
    <message>
        <source>Record the playing channel</source>
        <translation>Grabar el canal en reproducción</translation>
    </message>
    <message>
        <source>Stop Recording (%1:%2)</source>
        <translation>Detener grabación (%1:%2)</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>This programme has already started.</source>
        <translation>Este programa ya ha comenzado.</translation>
    </message>
</context>
<context>
    <name>ScheduleDialog</name>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Recordarme</translation>
    </message>
    <message>
        <source>Schedule - %1</source>
        <translation>Programación – %1</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>There is no programme guide yet.</source>
        <translation>Aún no hay guía de programación.</translation>
    </message>
    <message>
        <source>The guide has no programmes for this channel.</source>
        <translation>La guía no tiene programas para este canal.</translation>
    </message>
    <message>
        <source>The guide has no programmes for this day.</source>
        <translation>La guía no tiene programas para este día.</translation>
    </message>
</context>
<context>
    <name>ScreenSaverInhibitor</name>
    <message>
        <source>Playing a channel</source>
        <translation>Reproduciendo un canal</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Failed to create key %1</source>
        <translation>No se pudo crear la clave %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>No se pudieron guardar los datos de «%1»</translation>
    </message>
</context>
<context>
    <name>SleepTimer</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel Sleep Timer</source>
        <translation>Cancelar temporizador</translation>
    </message>
    <message>
        <source>Sleep %1 min</source>
        <translation>Apagar en %1 min</translation>
    </message>
    <message numerus="yes">
        <source>Playback stops in %n minutes</source>
        <translation>
            <numerusform>La reproducción se detiene en %n minuto</numerusform>
            <numerusform>La reproducción se detiene en %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Stop playback after a while</source>
        <translation>Detener la reproducción al cabo de un tiempo</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Please wait ...</source>
        <translation>Espere…</translation>
    </message>
</context>
<context>
    <name>StreamRecorder</name>
    <message>
        <source>Nothing is playing.</source>
        <translation>No se está reproduciendo nada.</translation>
    </message>
    <message>
        <source>Cannot record: the folder %1 cannot be created.</source>
        <translation>No se puede grabar: no se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Cannot record to %1: %2</source>
        <translation>No se puede grabar en %1: %2</translation>
    </message>
    <message>
        <source>Recording stopped: %1 could not be written (%2). What was recorded is kept.</source>
        <translation>Grabación detenida: no se pudo escribir %1 (%2). Se conserva lo grabado.</translation>
    </message>
</context>
<context>
    <name>TellvaneApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Canal siguiente</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Canal anterior</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Mostrar ventana</translation>
    </message>
    <message>
        <source>Hide window</source>
        <translation>Ocultar ventana</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>UpdateCommand</name>
    <message>
        <source>Channel list successfully updated. Would you like to visit our website to check software updates?</source>
        <translation>La lista de canales se ha actualizado. ¿Quiere visitar nuestra web para buscar actualizaciones del programa?</translation>
    </message>
</context>
<context>
    <name>UserChannelEdit</name>
    <message>
        <source>Please Select a Category.</source>
        <translation>Elija una categoría.</translation>
    </message>
    <message>
        <source>Please Enter Name.</source>
        <translation>Escriba un nombre.</translation>
    </message>
    <message>
        <source>Please Enter URL.</source>
        <translation>Escriba una URL.</translation>
    </message>
    <message>
        <source>Please Select a Type.</source>
        <translation>Elija un tipo.</translation>
    </message>
    <message>
        <source>Please Select a Country.</source>
        <translation>Elija un país.</translation>
    </message>
    <message>
        <source>Please Select a Genre.</source>
        <translation>Elija un género.</translation>
    </message>
    <message>
        <source>A duplicate value was detected. </source>
        <translation>Se ha detectado un valor duplicado. </translation>
    </message>
    <message>
        <source>The Bitrate must be a whole number from 0 to 2147483647, or empty.</source>
        <translation>La tasa de bits debe ser un número entero de 0 a 2147483647, o quedar vacía.</translation>
    </message>
    <message>
        <source>The %1 must not contain &quot;|&quot; or a line break.</source>
        <translation>El campo «%1» no puede contener «|» ni saltos de línea.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
</context>
<context>
    <name>UserFiles</name>
    <message>
        <source>Cannot create folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>Error reading userdef.dat %1: %2</source>
        <translation>Error al leer userdef.dat %1: %2</translation>
    </message>
    <message>
        <source>line %1 is not a valid user channel</source>
        <translation>la línea %1 no es un canal de usuario válido</translation>
    </message>
    <message>
        <source>Please, restart application</source>
        <translation>Reinicie la aplicación</translation>
    </message>
</context>
<context>
    <name>WindowTray</name>
    <message>
        <source>Keep the radio playing when the window is closed? Tellvane then stays in the tray, where its menu shows the window again or quits. This answer is remembered.</source>
        <translation>¿Seguir reproduciendo la radio al cerrar la ventana? Tellvane se quedará en la bandeja del sistema, desde cuyo menú puede volver a mostrar la ventana o salir. Esta respuesta se recordará.</translation>
    </message>
</context>
<context>
    <name>XmltvReader</name>
    <message>
        <source>An element of the guide is larger than %1, more than any guide needs.</source>
        <translation>Un elemento de la guía ocupa más de %1, más de lo que necesita cualquier guía.</translation>
    </message>
    <message>
        <source>The file is not an XMLTV guide: it holds no &lt;tv&gt; element.</source>
        <translation>El archivo no es una guía XMLTV: no contiene ningún elemento &lt;tv&gt;.</translation>
    </message>
    <message>
        <source>The guide ends early after line %1: the file is incomplete.</source>
        <translation>La guía termina antes de tiempo tras la línea %1: el archivo está incompleto.</translation>
    </message>
    <message>
        <source>The guide is not well-formed XML at line %1, column %2: %3</source>
        <translation>La guía no es XML bien formado en la línea %1, columna %2: %3</translation>
    </message>
    <message>
        <source>The guide declares entities in its document type, which a guide never needs; it is refused.</source>
        <translation>La guía declara entidades en su tipo de documento, algo que ninguna guía necesita; se rechaza.</translation>
    </message>
    <message>
        <source>The guide nests its elements deeper than %1 levels.</source>
        <translation>La guía anida sus elementos en más de %1 niveles.</translation>
    </message>
    <message>
        <source>The file is not an XMLTV guide: its root element is &lt;%1&gt;.</source>
        <translation>El archivo no es una guía XMLTV: su elemento raíz es &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>The guide holds more than %1 programmes, more than any guide needs.</source>
        <translation>La guía contiene más de %1 programas, más de los que necesita cualquier guía.</translation>
    </message>
    <message>
        <source>The guide import was cancelled.</source>
        <translation>Se canceló la importación de la guía.</translation>
    </message>
    <message>
        <source>The guide file is empty.</source>
        <translation>El archivo de la guía está vacío.</translation>
    </message>
</context>
</TS>
