<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AddGuideSourceDialog</name>
    <message>
        <source>Add Guide Source</source>
        <translation>Adicionar fonte de guia</translation>
    </message>
    <message>
        <source>https://.../guide.xml.gz or a file</source>
        <translation>https://.../guide.xml.gz ou um arquivo</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>&amp;Address or file:</source>
        <translation>&amp;Endereço ou arquivo:</translation>
    </message>
    <message>
        <source>Guide File</source>
        <translation>Arquivo de guia</translation>
    </message>
    <message>
        <source>XMLTV guides (*.xml *.xml.gz *.gz);;All files (*)</source>
        <translation>Guias XMLTV (*.xml *.xml.gz *.gz);;Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>AddPlaylistSourceDialog</name>
    <message>
        <source>Add Playlist Source</source>
        <translation>Adicionar fonte de playlist</translation>
    </message>
    <message>
        <source>https://... or a file</source>
        <translation>https://... ou um arquivo</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Rádio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>&amp;Address or file:</source>
        <translation>&amp;Endereço ou arquivo:</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>&amp;Categoria:</translation>
    </message>
    <message>
        <source>Playlist File</source>
        <translation>Arquivo de playlist</translation>
    </message>
    <message>
        <source>Playlists (*.m3u *.m3u8 *.pls);;All files (*)</source>
        <translation>Playlists (*.m3u *.m3u8 *.pls);;Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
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
        <translation>A lista de canais está danificada (%1, linha %2). Baixe uma nova.</translation>
    </message>
    <message>
        <source>The channel list is too large for this computer.</source>
        <translation>A lista de canais é grande demais para este computador.</translation>
    </message>
    <message numerus="yes">
        <source>The channel list is too large for this computer: %n channels.</source>
        <translation>
            <numerusform>A lista de canais é grande demais para este computador: %n canal.</numerusform>
            <numerusform>A lista de canais é grande demais para este computador: %n canais.</numerusform>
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
        <translation>Rádio</translation>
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
        <translation>Tem certeza de que deseja excluir permanentemente o canal selecionado?</translation>
    </message>
    <message>
        <source>Would you like to add %1 to your favorites?</source>
        <translation>Deseja adicionar %1 aos seus favoritos?</translation>
    </message>
    <message>
        <source>Would you like to remove %1 from your favorites?</source>
        <translation>Deseja remover %1 dos seus favoritos?</translation>
    </message>
    <message>
        <source>You can only delete or modify the user-defined channels, but you can send us updates, corrections by email %1.  Update will automatically update your channels over the next several days with the requisites updates.</source>
        <translation>Você só pode excluir ou alterar os canais que adicionou, mas pode nos enviar atualizações e correções por e-mail para %1.  “Atualizar” atualizará seus canais automaticamente nos próximos dias.</translation>
    </message>
</context>
<context>
    <name>ChannelAttributeFile</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: it is larger than %2 MiB.</source>
        <translation>Não foi possível ler %1: o arquivo tem mais de %2 MiB.</translation>
    </message>
</context>
<context>
    <name>ChannelCommands</name>
    <message>
        <source>This channel comes from a playlist source: it changes when the source is refreshed.</source>
        <translation>Este canal vem de uma fonte de playlist: ele muda quando a fonte é atualizada.</translation>
    </message>
</context>
<context>
    <name>ChannelDialog</name>
    <message>
        <source>Add/Update Channel</source>
        <translation>Adicionar/atualizar canal</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Rádio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Test Channel</source>
        <translation>Testar canal</translation>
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
        <translation>Confirmo que o canal está funcionando!</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Adicionar canal</translation>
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
        <translation>Taxa de bits</translation>
    </message>
    <message>
        <source>Type*</source>
        <translation>Tipo*</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Country*</source>
        <translation>País*</translation>
    </message>
    <message>
        <source>Genre*</source>
        <translation>Gênero*</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>Only network stream addresses (%1) can be tested.</source>
        <translation>Só é possível testar endereços de streams de rede (%1).</translation>
    </message>
</context>
<context>
    <name>ChannelFinder</name>
    <message>
        <source>Could not find &quot;%1&quot;</source>
        <translation>“%1” não encontrado</translation>
    </message>
</context>
<context>
    <name>ChannelMenu</name>
    <message>
        <source>Watch/Listen</source>
        <translation>Assistir/Ouvir</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Adicionar aos favoritos</translation>
    </message>
    <message>
        <source>Remove from Fav</source>
        <translation>Remover dos favoritos</translation>
    </message>
    <message>
        <source>Visit Homepage</source>
        <translation>Visitar site</translation>
    </message>
    <message>
        <source>Update Channel</source>
        <translation>Atualizar canal</translation>
    </message>
    <message>
        <source>Remove Channel</source>
        <translation>Remover canal</translation>
    </message>
    <message>
        <source>Rate Channel</source>
        <translation>Avaliar canal</translation>
    </message>
    <message>
        <source>Flag Channel</source>
        <translation>Sinalizar canal</translation>
    </message>
    <message>
        <source>5 stars</source>
        <translation>5 estrelas</translation>
    </message>
    <message>
        <source>4 stars</source>
        <translation>4 estrelas</translation>
    </message>
    <message>
        <source>3 stars</source>
        <translation>3 estrelas</translation>
    </message>
    <message>
        <source>2 stars</source>
        <translation>2 estrelas</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>1 estrela</translation>
    </message>
    <message>
        <source>Work fine</source>
        <translation>Funciona</translation>
    </message>
    <message>
        <source>Not working</source>
        <translation>Não funciona</translation>
    </message>
    <message>
        <source>Wrong info</source>
        <translation>Dados errados</translation>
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
        <translation>Gênero</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Taxa de bits</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentários</translation>
    </message>
    <message>
        <source>no</source>
        <translation>não</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
</context>
<context>
    <name>DataSequences</name>
    <message>
        <source>List of channels is outdated. Would you like to download the new one now?</source>
        <translation>A lista de canais está desatualizada. Deseja baixar a nova agora?</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>update list ...</source>
        <translation>atualizar lista…</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Não foi possível criar a pasta %1</translation>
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
        <translation> baixando  %1 de %2…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Interrompido</translation>
    </message>
    <message>
        <source>Incomplete download</source>
        <translation>Download incompleto</translation>
    </message>
    <message>
        <source>Unknown protocol</source>
        <translation>Protocolo desconhecido</translation>
    </message>
    <message>
        <source>Complete!</source>
        <translation>Concluído!</translation>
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
        <translation>Todos os países</translation>
    </message>
    <message>
        <source>Source filter</source>
        <translation>Filtro por fonte</translation>
    </message>
    <message>
        <source>use right-click menu</source>
        <translation>menu no botão direito</translation>
    </message>
    <message>
        <source>Clear Filter</source>
        <translation>Limpar filtro</translation>
    </message>
    <message>
        <source>All sources</source>
        <translation>Todas as fontes</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Catálogo</translation>
    </message>
    <message>
        <source>My channels</source>
        <translation>Meus canais</translation>
    </message>
</context>
<context>
    <name>FilterDialog</name>
    <message>
        <source>&apos;&apos;%1&apos;&apos; is not a valid integer value</source>
        <translation>“%1” não é um número inteiro válido</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>All or part of the file name:</source>
        <translation>Nome ou parte dele:</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>All Countries</source>
        <translation>Todos os países</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Gênero</translation>
    </message>
    <message>
        <source>All Genres</source>
        <translation>Todos os gêneros</translation>
    </message>
    <message>
        <source>Bitrate (at least)</source>
        <translation>Taxa de bits (mínima)</translation>
    </message>
    <message>
        <source>Filter away channels flaged as:</source>
        <translation>Ocultar canais marcados como:</translation>
    </message>
    <message>
        <source>Works fine</source>
        <translation>Funciona</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicado</translation>
    </message>
    <message>
        <source>Not working</source>
        <translation>Não funciona</translation>
    </message>
    <message>
        <source>Wrong info</source>
        <translation>Dados errados</translation>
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
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Localizar:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Diferenciar maiúsculas</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direção</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Para &amp;cima</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Para &amp;baixo</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>Localizar &amp;próxima</translation>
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
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Update channels</source>
        <translation>Atualizar a lista de canais</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Submit channel</source>
        <translation>Enviar um canal</translation>
    </message>
    <message>
        <source>Stop &amp; Start Channel</source>
        <translation>Parar e iniciar o canal</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mudo</translation>
    </message>
    <message>
        <source>START CHANNEL</source>
        <translation>INICIAR CANAL</translation>
    </message>
    <message>
        <source>STOP CHANNEL</source>
        <translation>PARAR CANAL</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Canal anterior</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Próximo canal</translation>
    </message>
    <message>
        <source>Enter to full screen</source>
        <translation>Tela cheia</translation>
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
        <translation>O guia de programação tem mais de %1 descompactado, mais do que qualquer guia precisa.</translation>
    </message>
    <message>
        <source>The guide cannot be read: %1</source>
        <translation>Não foi possível ler o guia de programação: %1</translation>
    </message>
    <message>
        <source>The guide cannot be unpacked: zlib did not start.</source>
        <translation>Não foi possível descompactar o guia de programação: o zlib não iniciou.</translation>
    </message>
    <message>
        <source>The guide&apos;s gzip data ends early: the file is incomplete.</source>
        <translation>Os dados gzip do guia terminam antes da hora: o arquivo está incompleto.</translation>
    </message>
    <message>
        <source>The guide&apos;s gzip data is damaged (%1).</source>
        <translation>Os dados gzip do guia estão danificados (%1).</translation>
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
        <translation>Escolher canal do guia…</translation>
    </message>
    <message>
        <source>The guide channel could not be saved: %1</source>
        <translation>Não foi possível salvar o canal do guia: %1</translation>
    </message>
</context>
<context>
    <name>GuideChannelDialog</name>
    <message>
        <source>Current guide channel</source>
        <translation>Canal do guia atual</translation>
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
        <translation>Escolher canal do guia</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no guide channel.</source>
        <translation>“%1” não tem canal de guia.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; shows the guide of %2 (%3), as you chose.</source>
        <translation>“%1” mostra o guia de %2 (%3), como você escolheu.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; shows the guide of %2 (%3), found automatically.</source>
        <translation>“%1” mostra o guia de %2 (%3), encontrado automaticamente.</translation>
    </message>
    <message>
        <source>Filter by name or id</source>
        <translation>Filtrar por nome ou ID</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Give up your choice: the channel&apos;s guide is found automatically</source>
        <translation>Desfazer sua escolha: o guia do canal é encontrado automaticamente</translation>
    </message>
</context>
<context>
    <name>GuideDays</name>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Amanhã</translation>
    </message>
</context>
<context>
    <name>GuideGridDialog</name>
    <message>
        <source>Programme Guide</source>
        <translation>Guia de programação</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Lembrar-me</translation>
    </message>
    <message>
        <source>The guide has no programmes for the favourites or the channels shown.</source>
        <translation>O guia não tem programas para os favoritos ou os canais exibidos.</translation>
    </message>
    <message>
        <source>There is no programme guide yet.</source>
        <translation>Ainda não há guia de programação.</translation>
    </message>
</context>
<context>
    <name>GuideImport</name>
    <message>
        <source>The guide cannot be written to %1: %2</source>
        <translation>Não foi possível gravar o guia de programação em %1: %2</translation>
    </message>
    <message>
        <source>The guide names more than %1 channels, more than any guide needs.</source>
        <translation>O guia de programação lista mais de %1 canais, mais do que qualquer guia precisa.</translation>
    </message>
    <message>
        <source>The guide file %1 cannot be read: %2</source>
        <translation>Não foi possível ler o arquivo de guia %1: %2</translation>
    </message>
    <message>
        <source>The guide folder %1 cannot be made.</source>
        <translation>Não foi possível criar a pasta do guia %1.</translation>
    </message>
</context>
<context>
    <name>GuideRefresh</name>
    <message>
        <source>The guide folder %1 cannot be made.</source>
        <translation>Não foi possível criar a pasta do guia %1.</translation>
    </message>
    <message>
        <source>The guide &quot;%1&quot; has no file %2.</source>
        <translation>O guia “%1” não tem o arquivo %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>the server answered %1 without a guide</source>
        <translation>o servidor respondeu %1 sem guia</translation>
    </message>
    <message>
        <source>Could not fetch the guide &quot;%1&quot;: %2. Its last copy is used.</source>
        <translation>Não foi possível obter o guia “%1”: %2. A última cópia dele é usada.</translation>
    </message>
    <message>
        <source>Could not fetch the guide &quot;%1&quot;: %2.</source>
        <translation>Não foi possível obter o guia “%1”: %2.</translation>
    </message>
    <message>
        <source>The guide could not be updated: %1. The last guide is kept.</source>
        <translation>Não foi possível atualizar o guia: %1. O último guia é mantido.</translation>
    </message>
    <message>
        <source>The guide &quot;%1&quot; could not be read: %2. Its last copy is used.</source>
        <translation>Não foi possível ler o guia “%1”: %2. A última cópia dele é usada.</translation>
    </message>
    <message>
        <source>The guide &quot;%1&quot; could not be read: %2.</source>
        <translation>Não foi possível ler o guia “%1”: %2.</translation>
    </message>
    <message>
        <source>Tellvane service</source>
        <translation>serviço Tellvane</translation>
    </message>
</context>
<context>
    <name>GuideSourceCommands</name>
    <message>
        <source>Refresh Guide</source>
        <translation>Atualizar guia</translation>
    </message>
    <message>
        <source>Guide Sources...</source>
        <translation>Fontes do guia…</translation>
    </message>
    <message>
        <source>Programme Guide</source>
        <translation>Guia de programação</translation>
    </message>
    <message>
        <source>Refreshing the programme guide...</source>
        <translation>Atualizando o guia de programação…</translation>
    </message>
    <message>
        <source>Please enter a name for the guide source.</source>
        <translation>Digite um nome para a fonte de guia.</translation>
    </message>
    <message>
        <source>Please enter the guide&apos;s address or choose its file.</source>
        <translation>Digite o endereço do guia ou escolha o arquivo dele.</translation>
    </message>
    <message>
        <source>There is no guide file %1.</source>
        <translation>O arquivo de guia %1 não existe.</translation>
    </message>
    <message numerus="yes">
        <source>No more than %n guide sources can be kept.</source>
        <translation>
            <numerusform>Não é possível manter mais de %n fonte de guia.</numerusform>
            <numerusform>Não é possível manter mais de %n fontes de guia.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; reads this guide already.</source>
        <translation>“%1” já lê este guia.</translation>
    </message>
    <message>
        <source>Remove the guide source &quot;%1&quot;?</source>
        <translation>Remover a fonte de guia “%1”?</translation>
    </message>
</context>
<context>
    <name>GuideSourceDialogs</name>
    <message>
        <source>Browse...</source>
        <translation>Procurar…</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Adicionar…</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>Remover…</translation>
    </message>
    <message>
        <source>Refresh Guide</source>
        <translation>Atualizar guia</translation>
    </message>
</context>
<context>
    <name>GuideSources</name>
    <message>
        <source>Cannot create %1</source>
        <translation>Não foi possível criar %1</translation>
    </message>
    <message>
        <source>The guide source list %1 is damaged; it is read as empty.</source>
        <translation>A lista de fontes de guia %1 está danificada; ela é lida como vazia.</translation>
    </message>
</context>
<context>
    <name>GuideSourcesDialog</name>
    <message>
        <source>Guide Sources</source>
        <translation>Fontes do guia</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Address or file</source>
        <translation>Endereço ou arquivo</translation>
    </message>
    <message>
        <source>The guides of the service and of your playlist sources are read as well; where two guides have one channel, the one listed first wins.</source>
        <translation>Os guias do serviço e das suas fontes de playlist também são lidos; quando dois guias têm o mesmo canal, vale o que aparece primeiro.</translation>
    </message>
    <message>
        <source> h</source>
        <translation> h</translation>
    </message>
    <message>
        <source>Refresh at start after:</source>
        <translation>Atualizar ao iniciar após:</translation>
    </message>
    <message>
        <source>Last refresh: %1</source>
        <translation>Última atualização: %1</translation>
    </message>
    <message>
        <source>Last refresh: never</source>
        <translation>Última atualização: nunca</translation>
    </message>
</context>
<context>
    <name>GuideStore</name>
    <message>
        <source>The guide in %1 cannot be read: %2</source>
        <translation>Não foi possível ler o guia em %1: %2</translation>
    </message>
    <message>
        <source>it was written by another version of the program; import it again.</source>
        <translation>ele foi gravado por outra versão do programa; importe-o novamente.</translation>
    </message>
</context>
<context>
    <name>GuideViews</name>
    <message>
        <source>Cancel reminder</source>
        <translation>Cancelar lembrete</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Lembrar-me</translation>
    </message>
    <message>
        <source>Schedule...</source>
        <translation>Programação…</translation>
    </message>
    <message>
        <source>Programme Guide...</source>
        <translation>Guia de programação…</translation>
    </message>
    <message>
        <source>Search Programmes...</source>
        <translation>Pesquisar programas…</translation>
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
        <translation>Download recusado: a resposta é maior que %1</translation>
    </message>
    <message>
        <source>Timed out: no data for %1 ms</source>
        <translation>Tempo esgotado: sem dados por %1 ms</translation>
    </message>
    <message>
        <source>Invalid address: %1</source>
        <translation>Endereço inválido: %1</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Redirecionamentos demais</translation>
    </message>
    <message>
        <source>Redirect refused: %1</source>
        <translation>Redirecionamento recusado: %1</translation>
    </message>
    <message>
        <source>Network error %1</source>
        <translation>Erro de rede %1</translation>
    </message>
    <message>
        <source>Transfer cancelled</source>
        <translation>Transferência cancelada</translation>
    </message>
    <message>
        <source>The download cannot be written: %1</source>
        <translation>Não foi possível gravar o download: %1</translation>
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
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Tv</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Rádio</translation>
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
        <translation>A resposta está vazia.</translation>
    </message>
    <message>
        <source>The response is binary data, not a playlist.</source>
        <translation>A resposta são dados binários, não uma playlist.</translation>
    </message>
    <message>
        <source>The response is larger than %1 MiB and not a stream.</source>
        <translation>A resposta tem mais de %1 MiB e não é um stream.</translation>
    </message>
    <message>
        <source>The response is a web page, not a stream or a playlist.</source>
        <translation>A resposta é uma página web, não um stream nem uma playlist.</translation>
    </message>
    <message>
        <source>The response is a document (&lt;%1&gt;), not a stream or a playlist.</source>
        <translation>A resposta é um documento (&lt;%1&gt;), não um stream nem uma playlist.</translation>
    </message>
    <message>
        <source>The response names no stream address</source>
        <translation>A resposta não indica nenhum endereço de stream</translation>
    </message>
    <message>
        <source>The %1 playlist names no stream address</source>
        <translation>A playlist %1 não indica nenhum endereço de stream</translation>
    </message>
</context>
<context>
    <name>MetafileResolver</name>
    <message>
        <source>No stream or playlist arrived within %1 seconds (%2).</source>
        <translation>Nenhum stream ou playlist chegou em %1 segundos (%2).</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>tempo esgotado</translation>
    </message>
    <message>
        <source>The playlist names no stream that can be tried.</source>
        <translation>A playlist não tem nenhum stream que possa ser tentado.</translation>
    </message>
    <message>
        <source>Playlists nested more than %1 deep (%2)</source>
        <translation>Playlists aninhadas em mais de %1 níveis (%2)</translation>
    </message>
</context>
<context>
    <name>MpvPlayer</name>
    <message>
        <source>Cannot play &quot;%1&quot;: %2</source>
        <translation>Não foi possível reproduzir “%1”: %2</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>tempo esgotado</translation>
    </message>
    <message>
        <source>connection closed</source>
        <translation>conexão encerrada</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was refused: it is not trusted by this system&apos;s certificate authorities. %1</source>
        <translation>O certificado do servidor foi recusado: as autoridades certificadoras deste sistema não confiam nele. %1</translation>
    </message>
    <message numerus="yes">
        <source> (timed out: no answer within %n seconds)</source>
        <translation>
            <numerusform> (tempo esgotado: sem resposta em %n segundo)</numerusform>
            <numerusform> (tempo esgotado: sem resposta em %n segundos)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The stream stopped (%1) and could not be reconnected after %n attempts. Last attempt: %2</source>
        <translation>
            <numerusform>O stream parou (%1) e não pôde ser reconectado após %n tentativa. Última tentativa: %2</numerusform>
            <numerusform>O stream parou (%1) e não pôde ser reconectado após %n tentativas. Última tentativa: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot play &quot;%1&quot;: only network streams (%2) are played.</source>
        <translation>Não foi possível reproduzir “%1”: só são reproduzidos streams de rede (%2).</translation>
    </message>
</context>
<context>
    <name>NowColumn</name>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>Show the programme now on each channel</source>
        <translation>Mostrar o programa atual de cada canal</translation>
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
        <translation>Títulos recentes</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>No channel</source>
        <translation>Nenhum canal</translation>
    </message>
</context>
<context>
    <name>PlayerState</name>
    <message>
        <source>Opening media</source>
        <translation>Abrindo mídia</translation>
    </message>
    <message>
        <source>Buffering (%1%)</source>
        <translation>Carregando buffer (%1%)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Reproduzindo</translation>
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
        <translation>Playlists (*.m3u *.m3u8 *.pls)</translation>
    </message>
    <message>
        <source>Import Playlist</source>
        <translation>Importar playlist</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Rádio</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Add the channels to:</source>
        <translation>Adicionar os canais a:</translation>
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
        <translation>Playlists (*.m3u)</translation>
    </message>
    <message>
        <source>Import Playlist...</source>
        <translation>Importar playlist…</translation>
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
        <translation>Não foi possível importar %1. %2</translation>
    </message>
</context>
<context>
    <name>PlaylistExchange</name>
    <message>
        <source>Radio</source>
        <translation>Rádio</translation>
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
        <translation>Nenhum canal adicionado.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n channel to %1.</source>
        <translation>
            <numerusform>%n canal adicionado a “%1”.</numerusform>
            <numerusform>%n canal adicionado a “%1”.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n channels to %1.</source>
        <translation>
            <numerusform>%n canal adicionado a “%1”.</numerusform>
            <numerusform>%n canais adicionados a “%1”.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the list</source>
        <translation>
            <numerusform>%n já na lista</numerusform>
            <numerusform>%n já na lista</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not a network stream</source>
        <translation>
            <numerusform>%n não é stream de rede</numerusform>
            <numerusform>%n não são streams de rede</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unusable</source>
        <translation>
            <numerusform>%n inutilizável</numerusform>
            <numerusform>%n inutilizáveis</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped: %1.</source>
        <translation>Ignorados: %1.</translation>
    </message>
</context>
<context>
    <name>PlaylistFile</name>
    <message>
        <source>This file is not a playlist.</source>
        <translation>Este arquivo não é uma playlist.</translation>
    </message>
    <message>
        <source>This is an HLS media playlist (the segments of one stream), not a list of channels.</source>
        <translation>É uma playlist de mídia HLS (os segmentos de um stream), não uma lista de canais.</translation>
    </message>
    <message>
        <source>This is an HLS variant playlist (one stream in several qualities), not a list of channels.</source>
        <translation>É uma playlist de variantes HLS (um stream em várias qualidades), não uma lista de canais.</translation>
    </message>
    <message>
        <source>The playlist could not be read: %1</source>
        <translation>Não foi possível ler a playlist: %1</translation>
    </message>
    <message>
        <source>The playlist is too large (%1 MiB; at most %2 MiB).</source>
        <translation>A playlist é grande demais (%1 MiB; no máximo %2 MiB).</translation>
    </message>
    <message>
        <source>The playlist is too large (at most %1 MiB).</source>
        <translation>A playlist é grande demais (no máximo %1 MiB).</translation>
    </message>
</context>
<context>
    <name>PlaylistSourceCommands</name>
    <message>
        <source>Add Playlist Source...</source>
        <translation>Adicionar fonte de playlist…</translation>
    </message>
    <message>
        <source>Refresh Playlist Sources</source>
        <translation>Atualizar fontes de playlist</translation>
    </message>
    <message>
        <source>Playlist Sources...</source>
        <translation>Fontes de playlist…</translation>
    </message>
    <message>
        <source>Please enter a name for the playlist source.</source>
        <translation>Digite um nome para a fonte de playlist.</translation>
    </message>
    <message>
        <source>Please enter the playlist&apos;s address or choose its file.</source>
        <translation>Digite o endereço da playlist ou escolha o arquivo.</translation>
    </message>
    <message>
        <source>There is no playlist file %1.</source>
        <translation>O arquivo de playlist %1 não existe.</translation>
    </message>
    <message numerus="yes">
        <source>No more than %n playlist sources can be kept.</source>
        <translation>
            <numerusform>Não é possível manter mais de %n fonte de playlist.</numerusform>
            <numerusform>Não é possível manter mais de %n fontes de playlist.</numerusform>
        </translation>
    </message>
    <message>
        <source>Refreshing %1...</source>
        <translation>Atualizando %1…</translation>
    </message>
    <message numerus="yes">
        <source>Refreshing %n playlist sources...</source>
        <translation>
            <numerusform>Atualizando %n fonte de playlist…</numerusform>
            <numerusform>Atualizando %n fontes de playlist…</numerusform>
        </translation>
    </message>
    <message>
        <source>Playlist Sources</source>
        <translation>Fontes de playlist</translation>
    </message>
    <message>
        <source>&quot;%1&quot; had used up its channel numbers: its channels were numbered anew, and their favourite marks are gone.</source>
        <translation>“%1” esgotou seus números de canal: os canais foram renumerados e perderam a marca de favorito.</translation>
    </message>
    <message>
        <source>Could not refresh &quot;%1&quot;: %2. Its last good list is kept.</source>
        <translation>Não foi possível atualizar “%1”: %2. A última lista válida foi mantida.</translation>
    </message>
    <message>
        <source>Could not refresh &quot;%1&quot;: %2.</source>
        <translation>Não foi possível atualizar “%1”: %2.</translation>
    </message>
    <message>
        <source>Remove the playlist source &quot;%1&quot; and its channels?</source>
        <translation>Remover a fonte de playlist “%1” e seus canais?</translation>
    </message>
    <message>
        <source>%1
Add &quot;%2&quot; as one channel instead?</source>
        <translation>%1
Adicionar “%2” como um único canal?</translation>
    </message>
</context>
<context>
    <name>PlaylistSourceDialogs</name>
    <message>
        <source>Browse...</source>
        <translation>Procurar…</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Refresh All</source>
        <translation>Atualizar tudo</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>Remover…</translation>
    </message>
</context>
<context>
    <name>PlaylistSources</name>
    <message>
        <source>Cannot create %1</source>
        <translation>Não foi possível criar %1</translation>
    </message>
    <message>
        <source>The list of playlist sources could not be read. It was kept as %1.</source>
        <translation>Não foi possível ler a lista de fontes de playlist. Ela foi guardada como %1.</translation>
    </message>
    <message>
        <source>The list of playlist sources could not be read (%1).</source>
        <translation>Não foi possível ler a lista de fontes de playlist (%1).</translation>
    </message>
    <message>
        <source>The playlist holds no channels.</source>
        <translation>A playlist não contém canais.</translation>
    </message>
    <message>
        <source>The playlist could not be read: %1</source>
        <translation>Não foi possível ler a playlist: %1</translation>
    </message>
    <message>
        <source>The playlist is too large (at most %1 MiB).</source>
        <translation>A playlist é grande demais (no máximo %1 MiB).</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>Não foi possível remover %1: %2</translation>
    </message>
    <message>
        <source>The saved list of &quot;%1&quot; could not be read: %2</source>
        <translation>Não foi possível ler a lista salva de “%1”: %2</translation>
    </message>
</context>
<context>
    <name>PlaylistSourcesDialog</name>
    <message>
        <source>Playlist Sources</source>
        <translation>Fontes de playlist</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canais</translation>
    </message>
    <message>
        <source>Last refresh</source>
        <translation>Última atualização</translation>
    </message>
    <message>
        <source>Last error</source>
        <translation>Último erro</translation>
    </message>
    <message>
        <source> h</source>
        <translation> h</translation>
    </message>
    <message>
        <source>Refresh at start after:</source>
        <translation>Atualizar ao iniciar após:</translation>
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
        <translation>Guia de programação</translation>
    </message>
    <message>
        <source>Tellvane needs the mpv library (libmpv), which your distribution ships (libmpv2 on Debian and Ubuntu). Would you like to open its installation page now?</source>
        <translation>O Tellvane precisa da biblioteca mpv (libmpv), que sua distribuição fornece (libmpv2 no Debian e no Ubuntu). Deseja abrir a página de instalação agora?</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
</context>
<context>
    <name>ProgrammeNowLine</name>
    <message>
        <source>No programme now</source>
        <translation>Nenhum programa agora</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>A seguir: %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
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
        <translation>Pesquisar programas</translation>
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
        <translation>Dia</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Horário</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Lembrar-me</translation>
    </message>
    <message>
        <source>There is no programme guide yet.</source>
        <translation>Ainda não há guia de programação.</translation>
    </message>
    <message>
        <source>No programme found.</source>
        <translation>Nenhum programa encontrado.</translation>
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
            <numerusform>Os primeiros %n programas encontrados.</numerusform>
            <numerusform>Os primeiros %n programas encontrados.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordButton</name>
    <message>
        <source>Record the playing channel</source>
        <translation>Gravar o canal em reprodução</translation>
    </message>
    <message>
        <source>Stop Recording (%1:%2)</source>
        <translation>Parar gravação (%1:%2)</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>This programme has already started.</source>
        <translation>Este programa já começou.</translation>
    </message>
</context>
<context>
    <name>ScheduleDialog</name>
    <message>
        <source>Time</source>
        <translation>Horário</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Lembrar-me</translation>
    </message>
    <message>
        <source>Schedule - %1</source>
        <translation>Programação – %1</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Lembrete</translation>
    </message>
    <message>
        <source>There is no programme guide yet.</source>
        <translation>Ainda não há guia de programação.</translation>
    </message>
    <message>
        <source>The guide has no programmes for this channel.</source>
        <translation>O guia não tem programas para este canal.</translation>
    </message>
    <message>
        <source>The guide has no programmes for this day.</source>
        <translation>O guia não tem programas para este dia.</translation>
    </message>
</context>
<context>
    <name>ScreenSaverInhibitor</name>
    <message>
        <source>Playing a channel</source>
        <translation>Reproduzindo um canal</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Failed to create key %1</source>
        <translation>Não foi possível criar a chave %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Não foi possível gravar os dados de “%1”</translation>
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
        <translation>Cancelar timer</translation>
    </message>
    <message>
        <source>Sleep %1 min</source>
        <translation>Timer %1 min</translation>
    </message>
    <message numerus="yes">
        <source>Playback stops in %n minutes</source>
        <translation>
            <numerusform>A reprodução para em %n minuto</numerusform>
            <numerusform>A reprodução para em %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Stop playback after a while</source>
        <translation>Parar a reprodução depois de um tempo</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Please wait ...</source>
        <translation>Aguarde…</translation>
    </message>
</context>
<context>
    <name>StreamRecorder</name>
    <message>
        <source>Nothing is playing.</source>
        <translation>Nada está sendo reproduzido.</translation>
    </message>
    <message>
        <source>Cannot record: the folder %1 cannot be created.</source>
        <translation>Não é possível gravar: a pasta %1 não pode ser criada.</translation>
    </message>
    <message>
        <source>Cannot record to %1: %2</source>
        <translation>Não é possível gravar em %1: %2</translation>
    </message>
    <message>
        <source>Recording stopped: %1 could not be written (%2). What was recorded is kept.</source>
        <translation>Gravação interrompida: não foi possível gravar %1 (%2). O que foi gravado é mantido.</translation>
    </message>
</context>
<context>
    <name>TellvaneApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Próximo canal</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Canal anterior</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mudo</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Mostrar janela</translation>
    </message>
    <message>
        <source>Hide window</source>
        <translation>Ocultar janela</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>UpdateCommand</name>
    <message>
        <source>Channel list successfully updated. Would you like to visit our website to check software updates?</source>
        <translation>A lista de canais foi atualizada. Deseja visitar nosso site para verificar atualizações do programa?</translation>
    </message>
</context>
<context>
    <name>UserChannelEdit</name>
    <message>
        <source>Please Select a Category.</source>
        <translation>Selecione uma categoria.</translation>
    </message>
    <message>
        <source>Please Enter Name.</source>
        <translation>Digite um nome.</translation>
    </message>
    <message>
        <source>Please Enter URL.</source>
        <translation>Digite uma URL.</translation>
    </message>
    <message>
        <source>Please Select a Type.</source>
        <translation>Selecione um tipo.</translation>
    </message>
    <message>
        <source>Please Select a Country.</source>
        <translation>Selecione um país.</translation>
    </message>
    <message>
        <source>Please Select a Genre.</source>
        <translation>Selecione um gênero.</translation>
    </message>
    <message>
        <source>A duplicate value was detected. </source>
        <translation>Foi detectado um valor duplicado. </translation>
    </message>
    <message>
        <source>The Bitrate must be a whole number from 0 to 2147483647, or empty.</source>
        <translation>A taxa de bits deve ser um número inteiro de 0 a 2147483647, ou ficar vazia.</translation>
    </message>
    <message>
        <source>The %1 must not contain &quot;|&quot; or a line break.</source>
        <translation>O campo “%1” não pode conter “|” nem quebra de linha.</translation>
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
        <translation>Site</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
</context>
<context>
    <name>UserFiles</name>
    <message>
        <source>Cannot create folder %1</source>
        <translation>Não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <source>Error reading userdef.dat %1: %2</source>
        <translation>Erro ao ler userdef.dat %1: %2</translation>
    </message>
    <message>
        <source>line %1 is not a valid user channel</source>
        <translation>a linha %1 não é um canal de usuário válido</translation>
    </message>
    <message>
        <source>Please, restart application</source>
        <translation>Reinicie o aplicativo</translation>
    </message>
</context>
<context>
    <name>WindowTray</name>
    <message>
        <source>Keep the radio playing when the window is closed? Tellvane then stays in the tray, where its menu shows the window again or quits. This answer is remembered.</source>
        <translation>Continuar tocando o rádio quando a janela for fechada? O Tellvane fica então na bandeja do sistema, onde o menu mostra a janela de novo ou encerra o programa. Esta resposta será lembrada.</translation>
    </message>
</context>
<context>
    <name>XmltvReader</name>
    <message>
        <source>An element of the guide is larger than %1, more than any guide needs.</source>
        <translation>Um elemento do guia tem mais de %1, mais do que qualquer guia precisa.</translation>
    </message>
    <message>
        <source>The file is not an XMLTV guide: it holds no &lt;tv&gt; element.</source>
        <translation>O arquivo não é um guia XMLTV: não contém nenhum elemento &lt;tv&gt;.</translation>
    </message>
    <message>
        <source>The guide ends early after line %1: the file is incomplete.</source>
        <translation>O guia termina antes da hora após a linha %1: o arquivo está incompleto.</translation>
    </message>
    <message>
        <source>The guide is not well-formed XML at line %1, column %2: %3</source>
        <translation>O guia não é XML bem formado na linha %1, coluna %2: %3</translation>
    </message>
    <message>
        <source>The guide declares entities in its document type, which a guide never needs; it is refused.</source>
        <translation>O guia declara entidades no seu tipo de documento, algo de que nenhum guia precisa; ele foi recusado.</translation>
    </message>
    <message>
        <source>The guide nests its elements deeper than %1 levels.</source>
        <translation>O guia aninha seus elementos em mais de %1 níveis.</translation>
    </message>
    <message>
        <source>The file is not an XMLTV guide: its root element is &lt;%1&gt;.</source>
        <translation>O arquivo não é um guia XMLTV: seu elemento raiz é &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>The guide holds more than %1 programmes, more than any guide needs.</source>
        <translation>O guia contém mais de %1 programas, mais do que qualquer guia precisa.</translation>
    </message>
    <message>
        <source>The guide import was cancelled.</source>
        <translation>A importação do guia foi cancelada.</translation>
    </message>
    <message>
        <source>The guide file is empty.</source>
        <translation>O arquivo do guia está vazio.</translation>
    </message>
</context>
</TS>
