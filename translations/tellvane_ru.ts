<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AddGuideSourceDialog</name>
    <message>
        <source>Add Guide Source</source>
        <translation>Добавить источник телепрограммы</translation>
    </message>
    <message>
        <source>https://.../guide.xml.gz or a file</source>
        <translation>https://.../guide.xml.gz или файл</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Название:</translation>
    </message>
    <message>
        <source>&amp;Address or file:</source>
        <translation>&amp;Адрес или файл:</translation>
    </message>
    <message>
        <source>Guide File</source>
        <translation>Файл телепрограммы</translation>
    </message>
    <message>
        <source>XMLTV guides (*.xml *.xml.gz *.gz);;All files (*)</source>
        <translation>Телепрограммы XMLTV (*.xml *.xml.gz *.gz);;Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>AddPlaylistSourceDialog</name>
    <message>
        <source>Add Playlist Source</source>
        <translation>Добавить источник плейлиста</translation>
    </message>
    <message>
        <source>https://... or a file</source>
        <translation>https://... или файл</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>ТВ</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Радио</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Название:</translation>
    </message>
    <message>
        <source>&amp;Address or file:</source>
        <translation>&amp;Адрес или файл:</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>&amp;Категория:</translation>
    </message>
    <message>
        <source>Playlist File</source>
        <translation>Файл плейлиста</translation>
    </message>
    <message>
        <source>Playlists (*.m3u *.m3u8 *.pls);;All files (*)</source>
        <translation>Плейлисты (*.m3u *.m3u8 *.pls);;Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
</context>
<context>
    <name>BackgroundWork</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CatalogueLoader</name>
    <message>
        <source>The channel list is damaged (%1, line %2). Please download a new one.</source>
        <translation>Список каналов повреждён (%1, строка %2). Загрузите новый.</translation>
    </message>
    <message>
        <source>The channel list is too large for this computer.</source>
        <translation>Список каналов слишком велик для этого компьютера.</translation>
    </message>
    <message numerus="yes">
        <source>The channel list is too large for this computer: %n channels.</source>
        <translation>
            <numerusform>Список каналов слишком велик для этого компьютера: %n канал.</numerusform>
            <numerusform>Список каналов слишком велик для этого компьютера: %n канала.</numerusform>
            <numerusform>Список каналов слишком велик для этого компьютера: %n каналов.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CategoryBar</name>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>ТВ</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Радио</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
</context>
<context>
    <name>ChannelActions</name>
    <message>
        <source>Are you sure that you want to permanently delete the selected channel?</source>
        <translation>Удалить выбранный канал без возможности восстановления?</translation>
    </message>
    <message>
        <source>Would you like to add %1 to your favorites?</source>
        <translation>Добавить %1 в избранное?</translation>
    </message>
    <message>
        <source>Would you like to remove %1 from your favorites?</source>
        <translation>Убрать %1 из избранного?</translation>
    </message>
    <message>
        <source>You can only delete or modify the user-defined channels, but you can send us updates, corrections by email %1.  Update will automatically update your channels over the next several days with the requisites updates.</source>
        <translation>Удалять и изменять можно только добавленные вами каналы, но вы можете присылать нам обновления и исправления по электронной почте: %1.  «Обновить» в ближайшие дни автоматически обновит ваши каналы.</translation>
    </message>
</context>
<context>
    <name>ChannelAttributeFile</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: it is larger than %2 MiB.</source>
        <translation>Не удаётся прочитать %1: файл больше %2 МиБ.</translation>
    </message>
</context>
<context>
    <name>ChannelCommands</name>
    <message>
        <source>This channel comes from a playlist source: it changes when the source is refreshed.</source>
        <translation>Этот канал взят из источника плейлиста: он меняется при обновлении источника.</translation>
    </message>
</context>
<context>
    <name>ChannelDialog</name>
    <message>
        <source>Add/Update Channel</source>
        <translation>Добавить/изменить канал</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>ТВ</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Радио</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Test Channel</source>
        <translation>Проверить канал</translation>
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
        <translation>Подтверждаю, что канал работает!</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Добавить канал</translation>
    </message>
    <message>
        <source>Category*</source>
        <translation>Категория*</translation>
    </message>
    <message>
        <source>Name*</source>
        <translation>Название*</translation>
    </message>
    <message>
        <source>URL*</source>
        <translation>URL*</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Битрейт</translation>
    </message>
    <message>
        <source>Type*</source>
        <translation>Тип*</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Веб-сайт</translation>
    </message>
    <message>
        <source>Country*</source>
        <translation>Страна*</translation>
    </message>
    <message>
        <source>Genre*</source>
        <translation>Жанр*</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message>
        <source>Only network stream addresses (%1) can be tested.</source>
        <translation>Проверить можно только адреса сетевых потоков (%1).</translation>
    </message>
</context>
<context>
    <name>ChannelFinder</name>
    <message>
        <source>Could not find &quot;%1&quot;</source>
        <translation>«%1» не найдено</translation>
    </message>
</context>
<context>
    <name>ChannelMenu</name>
    <message>
        <source>Watch/Listen</source>
        <translation>Смотреть/слушать</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Добавить в избранное</translation>
    </message>
    <message>
        <source>Remove from Fav</source>
        <translation>Убрать из избранного</translation>
    </message>
    <message>
        <source>Visit Homepage</source>
        <translation>Открыть веб-сайт</translation>
    </message>
    <message>
        <source>Update Channel</source>
        <translation>Изменить канал</translation>
    </message>
    <message>
        <source>Remove Channel</source>
        <translation>Удалить канал</translation>
    </message>
    <message>
        <source>Rate Channel</source>
        <translation>Оценить канал</translation>
    </message>
    <message>
        <source>Flag Channel</source>
        <translation>Пометить канал</translation>
    </message>
    <message>
        <source>5 stars</source>
        <translation>5 звёзд</translation>
    </message>
    <message>
        <source>4 stars</source>
        <translation>4 звезды</translation>
    </message>
    <message>
        <source>3 stars</source>
        <translation>3 звезды</translation>
    </message>
    <message>
        <source>2 stars</source>
        <translation>2 звезды</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>1 звезда</translation>
    </message>
    <message>
        <source>Work fine</source>
        <translation>Работает</translation>
    </message>
    <message>
        <source>Not working</source>
        <translation>Не работает</translation>
    </message>
    <message>
        <source>Wrong info</source>
        <translation>Неверные данные</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дубликат</translation>
    </message>
    <message>
        <source>Spam</source>
        <translation>Спам</translation>
    </message>
</context>
<context>
    <name>ChannelTableModel</name>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Жанр</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Битрейт</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Комментарии</translation>
    </message>
    <message>
        <source>no</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
</context>
<context>
    <name>DataSequences</name>
    <message>
        <source>List of channels is outdated. Would you like to download the new one now?</source>
        <translation>Список каналов устарел. Загрузить новый сейчас?</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>update list ...</source>
        <translation>обновление списка…</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Не удаётся создать папку %1</translation>
    </message>
</context>
<context>
    <name>DownloadReply</name>
    <message>
        <source>%1 Mb</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>%1 b</source>
        <translation>%1 Б</translation>
    </message>
    <message>
        <source>%1 Kb</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source> downloading  %1 of %2 ...</source>
        <translation> загрузка  %1 из %2…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Прервано</translation>
    </message>
    <message>
        <source>Incomplete download</source>
        <translation>Загрузка не завершена</translation>
    </message>
    <message>
        <source>Unknown protocol</source>
        <translation>Неизвестный протокол</translation>
    </message>
    <message>
        <source>Complete!</source>
        <translation>Готово!</translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Country filter</source>
        <translation>Фильтр по стране</translation>
    </message>
    <message>
        <source>All Countries</source>
        <translation>Все страны</translation>
    </message>
    <message>
        <source>Source filter</source>
        <translation>Фильтр по источнику</translation>
    </message>
    <message>
        <source>use right-click menu</source>
        <translation>меню по правому щелчку</translation>
    </message>
    <message>
        <source>Clear Filter</source>
        <translation>Сбросить фильтр</translation>
    </message>
    <message>
        <source>All sources</source>
        <translation>Все источники</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Каталог</translation>
    </message>
    <message>
        <source>My channels</source>
        <translation>Мои каналы</translation>
    </message>
</context>
<context>
    <name>FilterDialog</name>
    <message>
        <source>&apos;&apos;%1&apos;&apos; is not a valid integer value</source>
        <translation>«%1» — недопустимое целое число</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>All or part of the file name:</source>
        <translation>Название или его часть:</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Страна</translation>
    </message>
    <message>
        <source>All Countries</source>
        <translation>Все страны</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Жанр</translation>
    </message>
    <message>
        <source>All Genres</source>
        <translation>Все жанры</translation>
    </message>
    <message>
        <source>Bitrate (at least)</source>
        <translation>Битрейт (не меньше)</translation>
    </message>
    <message>
        <source>Filter away channels flaged as:</source>
        <translation>Скрыть каналы с пометкой:</translation>
    </message>
    <message>
        <source>Works fine</source>
        <translation>Работает</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дубликат</translation>
    </message>
    <message>
        <source>Not working</source>
        <translation>Не работает</translation>
    </message>
    <message>
        <source>Wrong info</source>
        <translation>Неверные данные</translation>
    </message>
    <message>
        <source>Spam</source>
        <translation>Спам</translation>
    </message>
    <message>
        <source>Set Filter</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Найти:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Учитывать регистр</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Вверх</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Вн&amp;из</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>Найти &amp;далее</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>GlowButton</name>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Display favorites</source>
        <translation>Показать избранное</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Update channels</source>
        <translation>Обновить список каналов</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Submit channel</source>
        <translation>Предложить канал</translation>
    </message>
    <message>
        <source>Stop &amp; Start Channel</source>
        <translation>Остановить и запустить канал</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>START CHANNEL</source>
        <translation>СМОТРЕТЬ</translation>
    </message>
    <message>
        <source>STOP CHANNEL</source>
        <translation>ОСТАНОВИТЬ</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Предыдущий канал</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Следующий канал</translation>
    </message>
    <message>
        <source>Enter to full screen</source>
        <translation>Во весь экран</translation>
    </message>
</context>
<context>
    <name>GuideBytes</name>
    <message>
        <source>%1 MiB</source>
        <translation>%1 МиБ</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 КиБ</translation>
    </message>
    <message>
        <source>The guide is larger than %1 unpacked, more than any guide needs.</source>
        <translation>Телепрограмма в распакованном виде больше %1 — больше, чем нужно любой телепрограмме.</translation>
    </message>
    <message>
        <source>The guide cannot be read: %1</source>
        <translation>Не удаётся прочитать телепрограмму: %1</translation>
    </message>
    <message>
        <source>The guide cannot be unpacked: zlib did not start.</source>
        <translation>Не удаётся распаковать телепрограмму: zlib не запустился.</translation>
    </message>
    <message>
        <source>The guide&apos;s gzip data ends early: the file is incomplete.</source>
        <translation>Данные gzip телепрограммы обрываются: файл неполный.</translation>
    </message>
    <message>
        <source>The guide&apos;s gzip data is damaged (%1).</source>
        <translation>Данные gzip телепрограммы повреждены (%1).</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n байт</numerusform>
            <numerusform>%n байта</numerusform>
            <numerusform>%n байт</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GuideChannelCommand</name>
    <message>
        <source>Choose guide channel...</source>
        <translation>Выбрать канал телепрограммы…</translation>
    </message>
    <message>
        <source>The guide channel could not be saved: %1</source>
        <translation>Не удалось сохранить канал телепрограммы: %1</translation>
    </message>
</context>
<context>
    <name>GuideChannelDialog</name>
    <message>
        <source>Current guide channel</source>
        <translation>Текущий канал телепрограммы</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Идентификатор</translation>
    </message>
    <message>
        <source>Choose guide channel</source>
        <translation>Выбор канала телепрограммы</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no guide channel.</source>
        <translation>У «%1» нет канала телепрограммы.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; shows the guide of %2 (%3), as you chose.</source>
        <translation>«%1» показывает телепрограмму %2 (%3), как вы выбрали.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; shows the guide of %2 (%3), found automatically.</source>
        <translation>«%1» показывает телепрограмму %2 (%3), найденную автоматически.</translation>
    </message>
    <message>
        <source>Filter by name or id</source>
        <translation>Фильтр по названию или идентификатору</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Give up your choice: the channel&apos;s guide is found automatically</source>
        <translation>Отменить ваш выбор: телепрограмма канала будет найдена автоматически</translation>
    </message>
</context>
<context>
    <name>GuideDays</name>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Завтра</translation>
    </message>
</context>
<context>
    <name>GuideGridDialog</name>
    <message>
        <source>Programme Guide</source>
        <translation>Телепрограмма</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Напомнить</translation>
    </message>
    <message>
        <source>The guide has no programmes for the favourites or the channels shown.</source>
        <translation>В телепрограмме нет передач для избранного или показанных каналов.</translation>
    </message>
    <message>
        <source>There is no programme guide yet.</source>
        <translation>Телепрограммы пока нет.</translation>
    </message>
</context>
<context>
    <name>GuideImport</name>
    <message>
        <source>The guide cannot be written to %1: %2</source>
        <translation>Не удаётся записать телепрограмму в %1: %2</translation>
    </message>
    <message>
        <source>The guide names more than %1 channels, more than any guide needs.</source>
        <translation>В телепрограмме больше %1 каналов — больше, чем нужно любой телепрограмме.</translation>
    </message>
    <message>
        <source>The guide file %1 cannot be read: %2</source>
        <translation>Не удаётся прочитать файл телепрограммы %1: %2</translation>
    </message>
    <message>
        <source>The guide folder %1 cannot be made.</source>
        <translation>Не удаётся создать папку телепрограммы %1.</translation>
    </message>
</context>
<context>
    <name>GuideRefresh</name>
    <message>
        <source>The guide folder %1 cannot be made.</source>
        <translation>Не удаётся создать папку телепрограммы %1.</translation>
    </message>
    <message>
        <source>The guide &quot;%1&quot; has no file %2.</source>
        <translation>У телепрограммы «%1» нет файла %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>the server answered %1 without a guide</source>
        <translation>сервер ответил %1 без телепрограммы</translation>
    </message>
    <message>
        <source>Could not fetch the guide &quot;%1&quot;: %2. Its last copy is used.</source>
        <translation>Не удалось загрузить телепрограмму «%1»: %2. Используется её последняя копия.</translation>
    </message>
    <message>
        <source>Could not fetch the guide &quot;%1&quot;: %2.</source>
        <translation>Не удалось загрузить телепрограмму «%1»: %2.</translation>
    </message>
    <message>
        <source>The guide could not be updated: %1. The last guide is kept.</source>
        <translation>Не удалось обновить телепрограмму: %1. Сохранена последняя телепрограмма.</translation>
    </message>
    <message>
        <source>The guide &quot;%1&quot; could not be read: %2. Its last copy is used.</source>
        <translation>Не удалось прочитать телепрограмму «%1»: %2. Используется её последняя копия.</translation>
    </message>
    <message>
        <source>The guide &quot;%1&quot; could not be read: %2.</source>
        <translation>Не удалось прочитать телепрограмму «%1»: %2.</translation>
    </message>
    <message>
        <source>Tellvane service</source>
        <translation>сервис Tellvane</translation>
    </message>
</context>
<context>
    <name>GuideSourceCommands</name>
    <message>
        <source>Refresh Guide</source>
        <translation>Обновить телепрограмму</translation>
    </message>
    <message>
        <source>Guide Sources...</source>
        <translation>Источники телепрограммы…</translation>
    </message>
    <message>
        <source>Programme Guide</source>
        <translation>Телепрограмма</translation>
    </message>
    <message>
        <source>Refreshing the programme guide...</source>
        <translation>Обновление телепрограммы…</translation>
    </message>
    <message>
        <source>Please enter a name for the guide source.</source>
        <translation>Введите название источника телепрограммы.</translation>
    </message>
    <message>
        <source>Please enter the guide&apos;s address or choose its file.</source>
        <translation>Введите адрес телепрограммы или выберите её файл.</translation>
    </message>
    <message>
        <source>There is no guide file %1.</source>
        <translation>Файла телепрограммы %1 нет.</translation>
    </message>
    <message numerus="yes">
        <source>No more than %n guide sources can be kept.</source>
        <translation>
            <numerusform>Можно хранить не больше %n источника телепрограммы.</numerusform>
            <numerusform>Можно хранить не больше %n источников телепрограммы.</numerusform>
            <numerusform>Можно хранить не больше %n источников телепрограммы.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; reads this guide already.</source>
        <translation>«%1» уже читает эту телепрограмму.</translation>
    </message>
    <message>
        <source>Remove the guide source &quot;%1&quot;?</source>
        <translation>Удалить источник телепрограммы «%1»?</translation>
    </message>
</context>
<context>
    <name>GuideSourceDialogs</name>
    <message>
        <source>Browse...</source>
        <translation>Обзор…</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Добавить…</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>Удалить…</translation>
    </message>
    <message>
        <source>Refresh Guide</source>
        <translation>Обновить телепрограмму</translation>
    </message>
</context>
<context>
    <name>GuideSources</name>
    <message>
        <source>Cannot create %1</source>
        <translation>Не удаётся создать %1</translation>
    </message>
    <message>
        <source>The guide source list %1 is damaged; it is read as empty.</source>
        <translation>Список источников телепрограммы %1 повреждён; он читается как пустой.</translation>
    </message>
</context>
<context>
    <name>GuideSourcesDialog</name>
    <message>
        <source>Guide Sources</source>
        <translation>Источники телепрограммы</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Address or file</source>
        <translation>Адрес или файл</translation>
    </message>
    <message>
        <source>The guides of the service and of your playlist sources are read as well; where two guides have one channel, the one listed first wins.</source>
        <translation>Телепрограммы сервиса и ваших источников плейлистов тоже читаются; если у двух телепрограмм один канал, побеждает указанная первой.</translation>
    </message>
    <message>
        <source> h</source>
        <translation> ч</translation>
    </message>
    <message>
        <source>Refresh at start after:</source>
        <translation>Обновлять при запуске через:</translation>
    </message>
    <message>
        <source>Last refresh: %1</source>
        <translation>Последнее обновление: %1</translation>
    </message>
    <message>
        <source>Last refresh: never</source>
        <translation>Последнее обновление: никогда</translation>
    </message>
</context>
<context>
    <name>GuideStore</name>
    <message>
        <source>The guide in %1 cannot be read: %2</source>
        <translation>Не удаётся прочитать телепрограмму в %1: %2</translation>
    </message>
    <message>
        <source>it was written by another version of the program; import it again.</source>
        <translation>она записана другой версией программы; импортируйте её снова.</translation>
    </message>
</context>
<context>
    <name>GuideViews</name>
    <message>
        <source>Cancel reminder</source>
        <translation>Отменить напоминание</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Напомнить</translation>
    </message>
    <message>
        <source>Schedule...</source>
        <translation>Расписание…</translation>
    </message>
    <message>
        <source>Programme Guide...</source>
        <translation>Телепрограмма…</translation>
    </message>
    <message>
        <source>Search Programmes...</source>
        <translation>Поиск передач…</translation>
    </message>
</context>
<context>
    <name>HttpGet</name>
    <message>
        <source>%1 MiB</source>
        <translation>%1 МиБ</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>Download refused: the reply is larger than %1</source>
        <translation>Загрузка отклонена: ответ больше %1</translation>
    </message>
    <message>
        <source>Timed out: no data for %1 ms</source>
        <translation>Время ожидания истекло: нет данных %1 мс</translation>
    </message>
    <message>
        <source>Invalid address: %1</source>
        <translation>Недопустимый адрес: %1</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Слишком много перенаправлений</translation>
    </message>
    <message>
        <source>Redirect refused: %1</source>
        <translation>Перенаправление отклонено: %1</translation>
    </message>
    <message>
        <source>Network error %1</source>
        <translation>Сетевая ошибка %1</translation>
    </message>
    <message>
        <source>Transfer cancelled</source>
        <translation>Передача отменена</translation>
    </message>
    <message>
        <source>The download cannot be written: %1</source>
        <translation>Не удаётся записать загрузку: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Tv</source>
        <translation>ТВ</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Радио</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
</context>
<context>
    <name>Metafile</name>
    <message>
        <source>The response is empty.</source>
        <translation>Ответ пуст.</translation>
    </message>
    <message>
        <source>The response is binary data, not a playlist.</source>
        <translation>Ответ содержит двоичные данные, а не плейлист.</translation>
    </message>
    <message>
        <source>The response is larger than %1 MiB and not a stream.</source>
        <translation>Ответ больше %1 МиБ и не является потоком.</translation>
    </message>
    <message>
        <source>The response is a web page, not a stream or a playlist.</source>
        <translation>Ответ — веб-страница, а не поток и не плейлист.</translation>
    </message>
    <message>
        <source>The response is a document (&lt;%1&gt;), not a stream or a playlist.</source>
        <translation>Ответ — документ (&lt;%1&gt;), а не поток и не плейлист.</translation>
    </message>
    <message>
        <source>The response names no stream address</source>
        <translation>В ответе нет адреса потока</translation>
    </message>
    <message>
        <source>The %1 playlist names no stream address</source>
        <translation>В плейлисте %1 нет адреса потока</translation>
    </message>
</context>
<context>
    <name>MetafileResolver</name>
    <message>
        <source>No stream or playlist arrived within %1 seconds (%2).</source>
        <translation>За %1 с не получено ни потока, ни плейлиста (%2).</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>время ожидания истекло</translation>
    </message>
    <message>
        <source>The playlist names no stream that can be tried.</source>
        <translation>В плейлисте нет потока, который можно попробовать.</translation>
    </message>
    <message>
        <source>Playlists nested more than %1 deep (%2)</source>
        <translation>Плейлисты вложены глубже %1 уровней (%2)</translation>
    </message>
</context>
<context>
    <name>MpvPlayer</name>
    <message>
        <source>Cannot play &quot;%1&quot;: %2</source>
        <translation>Не удаётся воспроизвести «%1»: %2</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>время ожидания истекло</translation>
    </message>
    <message>
        <source>connection closed</source>
        <translation>соединение закрыто</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was refused: it is not trusted by this system&apos;s certificate authorities. %1</source>
        <translation>Сертификат сервера отклонён: центры сертификации этой системы ему не доверяют. %1</translation>
    </message>
    <message numerus="yes">
        <source> (timed out: no answer within %n seconds)</source>
        <translation>
            <numerusform> (время ожидания истекло: нет ответа в течение %n секунды)</numerusform>
            <numerusform> (время ожидания истекло: нет ответа в течение %n секунд)</numerusform>
            <numerusform> (время ожидания истекло: нет ответа в течение %n секунд)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The stream stopped (%1) and could not be reconnected after %n attempts. Last attempt: %2</source>
        <translation>
            <numerusform>Поток прервался (%1), и после %n попытки переподключиться не удалось. Последняя попытка: %2</numerusform>
            <numerusform>Поток прервался (%1), и после %n попыток переподключиться не удалось. Последняя попытка: %2</numerusform>
            <numerusform>Поток прервался (%1), и после %n попыток переподключиться не удалось. Последняя попытка: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot play &quot;%1&quot;: only network streams (%2) are played.</source>
        <translation>Не удаётся воспроизвести «%1»: воспроизводятся только сетевые потоки (%2).</translation>
    </message>
</context>
<context>
    <name>NowColumn</name>
    <message>
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <source>Show the programme now on each channel</source>
        <translation>Показывать текущую передачу на каждом канале</translation>
    </message>
</context>
<context>
    <name>NowPlaying</name>
    <message>
        <source>Copy Title</source>
        <translation>Копировать название</translation>
    </message>
    <message>
        <source>Recent titles</source>
        <translation>Недавние композиции</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <source>No channel</source>
        <translation>Нет канала</translation>
    </message>
</context>
<context>
    <name>PlayerState</name>
    <message>
        <source>Opening media</source>
        <translation>Открытие</translation>
    </message>
    <message>
        <source>Buffering (%1%)</source>
        <translation>Буферизация (%1%)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Reconnecting ...</source>
        <translation>Переподключение…</translation>
    </message>
</context>
<context>
    <name>PlaylistCommands</name>
    <message>
        <source>Playlists (*.m3u *.m3u8 *.pls)</source>
        <translation>Плейлисты (*.m3u *.m3u8 *.pls)</translation>
    </message>
    <message>
        <source>Import Playlist</source>
        <translation>Импорт плейлиста</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>ТВ</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Радио</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Add the channels to:</source>
        <translation>Добавить каналы в:</translation>
    </message>
    <message>
        <source>Export Favorites</source>
        <translation>Экспорт избранного</translation>
    </message>
    <message>
        <source>Export List</source>
        <translation>Экспорт списка</translation>
    </message>
    <message>
        <source>Playlists (*.m3u)</source>
        <translation>Плейлисты (*.m3u)</translation>
    </message>
    <message>
        <source>Import Playlist...</source>
        <translation>Импортировать плейлист…</translation>
    </message>
    <message>
        <source>Export List...</source>
        <translation>Экспортировать список…</translation>
    </message>
    <message>
        <source>Export Favorites...</source>
        <translation>Экспортировать избранное…</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation>Импорт %1…</translation>
    </message>
    <message>
        <source>Cannot import %1. %2</source>
        <translation>Не удаётся импортировать %1. %2</translation>
    </message>
</context>
<context>
    <name>PlaylistExchange</name>
    <message>
        <source>Radio</source>
        <translation>Радио</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>ТВ</translation>
    </message>
    <message>
        <source>No channels added.</source>
        <translation>Каналы не добавлены.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n channel to %1.</source>
        <translation>
            <numerusform>Добавлен %n канал в «%1».</numerusform>
            <numerusform>Добавлен %n канал в «%1».</numerusform>
            <numerusform>Добавлен %n канал в «%1».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n channels to %1.</source>
        <translation>
            <numerusform>Добавлен %n канал в «%1».</numerusform>
            <numerusform>Добавлено %n канала в «%1».</numerusform>
            <numerusform>Добавлено %n каналов в «%1».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the list</source>
        <translation>
            <numerusform>%n уже в списке</numerusform>
            <numerusform>%n уже в списке</numerusform>
            <numerusform>%n уже в списке</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not a network stream</source>
        <translation>
            <numerusform>%n не сетевой поток</numerusform>
            <numerusform>%n не сетевых потока</numerusform>
            <numerusform>%n не сетевых потоков</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unusable</source>
        <translation>
            <numerusform>%n непригоден</numerusform>
            <numerusform>%n непригодны</numerusform>
            <numerusform>%n непригодны</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped: %1.</source>
        <translation>Пропущено: %1.</translation>
    </message>
</context>
<context>
    <name>PlaylistFile</name>
    <message>
        <source>This file is not a playlist.</source>
        <translation>Этот файл не является плейлистом.</translation>
    </message>
    <message>
        <source>This is an HLS media playlist (the segments of one stream), not a list of channels.</source>
        <translation>Это медиаплейлист HLS (сегменты одного потока), а не список каналов.</translation>
    </message>
    <message>
        <source>This is an HLS variant playlist (one stream in several qualities), not a list of channels.</source>
        <translation>Это вариантный плейлист HLS (один поток в нескольких качествах), а не список каналов.</translation>
    </message>
    <message>
        <source>The playlist could not be read: %1</source>
        <translation>Не удалось прочитать плейлист: %1</translation>
    </message>
    <message>
        <source>The playlist is too large (%1 MiB; at most %2 MiB).</source>
        <translation>Плейлист слишком велик (%1 МиБ; не более %2 МиБ).</translation>
    </message>
    <message>
        <source>The playlist is too large (at most %1 MiB).</source>
        <translation>Плейлист слишком велик (не более %1 МиБ).</translation>
    </message>
</context>
<context>
    <name>PlaylistSourceCommands</name>
    <message>
        <source>Add Playlist Source...</source>
        <translation>Добавить источник плейлиста…</translation>
    </message>
    <message>
        <source>Refresh Playlist Sources</source>
        <translation>Обновить источники плейлистов</translation>
    </message>
    <message>
        <source>Playlist Sources...</source>
        <translation>Источники плейлистов…</translation>
    </message>
    <message>
        <source>Please enter a name for the playlist source.</source>
        <translation>Введите название источника плейлиста.</translation>
    </message>
    <message>
        <source>Please enter the playlist&apos;s address or choose its file.</source>
        <translation>Введите адрес плейлиста или выберите его файл.</translation>
    </message>
    <message>
        <source>There is no playlist file %1.</source>
        <translation>Файла плейлиста %1 не существует.</translation>
    </message>
    <message numerus="yes">
        <source>No more than %n playlist sources can be kept.</source>
        <translation>
            <numerusform>Можно хранить не более %n источника плейлистов.</numerusform>
            <numerusform>Можно хранить не более %n источников плейлистов.</numerusform>
            <numerusform>Можно хранить не более %n источников плейлистов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Refreshing %1...</source>
        <translation>Обновление %1…</translation>
    </message>
    <message numerus="yes">
        <source>Refreshing %n playlist sources...</source>
        <translation>
            <numerusform>Обновление %n источника плейлистов…</numerusform>
            <numerusform>Обновление %n источников плейлистов…</numerusform>
            <numerusform>Обновление %n источников плейлистов…</numerusform>
        </translation>
    </message>
    <message>
        <source>Playlist Sources</source>
        <translation>Источники плейлистов</translation>
    </message>
    <message>
        <source>&quot;%1&quot; had used up its channel numbers: its channels were numbered anew, and their favourite marks are gone.</source>
        <translation>У «%1» закончились номера каналов: каналы пронумерованы заново, отметки избранного утеряны.</translation>
    </message>
    <message>
        <source>Could not refresh &quot;%1&quot;: %2. Its last good list is kept.</source>
        <translation>Не удалось обновить «%1»: %2. Последний исправный список сохранён.</translation>
    </message>
    <message>
        <source>Could not refresh &quot;%1&quot;: %2.</source>
        <translation>Не удалось обновить «%1»: %2.</translation>
    </message>
    <message>
        <source>Remove the playlist source &quot;%1&quot; and its channels?</source>
        <translation>Удалить источник плейлиста «%1» вместе с его каналами?</translation>
    </message>
    <message>
        <source>%1
Add &quot;%2&quot; as one channel instead?</source>
        <translation>%1
Добавить «%2» как один канал?</translation>
    </message>
</context>
<context>
    <name>PlaylistSourceDialogs</name>
    <message>
        <source>Browse...</source>
        <translation>Обзор…</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Refresh All</source>
        <translation>Обновить все</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>Удалить…</translation>
    </message>
</context>
<context>
    <name>PlaylistSources</name>
    <message>
        <source>Cannot create %1</source>
        <translation>Не удаётся создать %1</translation>
    </message>
    <message>
        <source>The list of playlist sources could not be read. It was kept as %1.</source>
        <translation>Не удалось прочитать список источников плейлистов. Он сохранён как %1.</translation>
    </message>
    <message>
        <source>The list of playlist sources could not be read (%1).</source>
        <translation>Не удалось прочитать список источников плейлистов (%1).</translation>
    </message>
    <message>
        <source>The playlist holds no channels.</source>
        <translation>В плейлисте нет каналов.</translation>
    </message>
    <message>
        <source>The playlist could not be read: %1</source>
        <translation>Не удалось прочитать плейлист: %1</translation>
    </message>
    <message>
        <source>The playlist is too large (at most %1 MiB).</source>
        <translation>Плейлист слишком велик (не более %1 МиБ).</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>Не удаётся удалить %1: %2</translation>
    </message>
    <message>
        <source>The saved list of &quot;%1&quot; could not be read: %2</source>
        <translation>Не удалось прочитать сохранённый список «%1»: %2</translation>
    </message>
</context>
<context>
    <name>PlaylistSourcesDialog</name>
    <message>
        <source>Playlist Sources</source>
        <translation>Источники плейлистов</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Last refresh</source>
        <translation>Последнее обновление</translation>
    </message>
    <message>
        <source>Last error</source>
        <translation>Последняя ошибка</translation>
    </message>
    <message>
        <source> h</source>
        <translation> ч</translation>
    </message>
    <message>
        <source>Refresh at start after:</source>
        <translation>Обновлять при запуске через:</translation>
    </message>
    <message>
        <source>never</source>
        <translation>никогда</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Guide</source>
        <translation>Телегид</translation>
    </message>
    <message>
        <source>Tellvane needs the mpv library (libmpv), which your distribution ships (libmpv2 on Debian and Ubuntu). Would you like to open its installation page now?</source>
        <translation>Tellvane нужна библиотека mpv (libmpv), которая есть в вашем дистрибутиве (libmpv2 в Debian и Ubuntu). Открыть страницу установки сейчас?</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
</context>
<context>
    <name>ProgrammeNowLine</name>
    <message>
        <source>No programme now</source>
        <translation>Сейчас передачи нет</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Далее: %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n min</source>
        <translation>
            <numerusform>%1 из %n мин</numerusform>
            <numerusform>%1 из %n мин</numerusform>
            <numerusform>%1 из %n мин</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgrammeSearchDialog</name>
    <message>
        <source>Search Programmes</source>
        <translation>Поиск передач</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Напомнить</translation>
    </message>
    <message>
        <source>There is no programme guide yet.</source>
        <translation>Телепрограммы пока нет.</translation>
    </message>
    <message>
        <source>No programme found.</source>
        <translation>Передачи не найдены.</translation>
    </message>
    <message>
        <source>1 programme found.</source>
        <translation>Найдена 1 передача.</translation>
    </message>
    <message numerus="yes">
        <source>%n programmes found.</source>
        <translation>
            <numerusform>Найдена %n передача.</numerusform>
            <numerusform>Найдено %n передачи.</numerusform>
            <numerusform>Найдено %n передач.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The first %n programmes found.</source>
        <translation>
            <numerusform>Первые найденные передачи: %n.</numerusform>
            <numerusform>Первые найденные передачи: %n.</numerusform>
            <numerusform>Первые найденные передачи: %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordButton</name>
    <message>
        <source>Record the playing channel</source>
        <translation>Записать текущий канал</translation>
    </message>
    <message>
        <source>Stop Recording (%1:%2)</source>
        <translation>Остановить запись (%1:%2)</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>This programme has already started.</source>
        <translation>Эта передача уже началась.</translation>
    </message>
</context>
<context>
    <name>ScheduleDialog</name>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>Передача</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Напомнить</translation>
    </message>
    <message>
        <source>Schedule - %1</source>
        <translation>Расписание — %1</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Напоминание</translation>
    </message>
    <message>
        <source>There is no programme guide yet.</source>
        <translation>Телепрограммы пока нет.</translation>
    </message>
    <message>
        <source>The guide has no programmes for this channel.</source>
        <translation>В телепрограмме нет передач для этого канала.</translation>
    </message>
    <message>
        <source>The guide has no programmes for this day.</source>
        <translation>В телепрограмме нет передач на этот день.</translation>
    </message>
</context>
<context>
    <name>ScreenSaverInhibitor</name>
    <message>
        <source>Playing a channel</source>
        <translation>Воспроизведение канала</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Failed to create key %1</source>
        <translation>Не удалось создать ключ %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Не удалось сохранить данные для «%1»</translation>
    </message>
</context>
<context>
    <name>SleepTimer</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel Sleep Timer</source>
        <translation>Отменить таймер сна</translation>
    </message>
    <message>
        <source>Sleep %1 min</source>
        <translation>Сон %1 мин</translation>
    </message>
    <message numerus="yes">
        <source>Playback stops in %n minutes</source>
        <translation>
            <numerusform>Воспроизведение остановится через %n минуту</numerusform>
            <numerusform>Воспроизведение остановится через %n минуты</numerusform>
            <numerusform>Воспроизведение остановится через %n минут</numerusform>
        </translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Сон</translation>
    </message>
    <message>
        <source>Stop playback after a while</source>
        <translation>Остановить воспроизведение через некоторое время</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Please wait ...</source>
        <translation>Подождите…</translation>
    </message>
</context>
<context>
    <name>StreamRecorder</name>
    <message>
        <source>Nothing is playing.</source>
        <translation>Ничего не воспроизводится.</translation>
    </message>
    <message>
        <source>Cannot record: the folder %1 cannot be created.</source>
        <translation>Запись невозможна: не удаётся создать папку %1.</translation>
    </message>
    <message>
        <source>Cannot record to %1: %2</source>
        <translation>Не удаётся записать в %1: %2</translation>
    </message>
    <message>
        <source>Recording stopped: %1 could not be written (%2). What was recorded is kept.</source>
        <translation>Запись остановлена: не удалось записать %1 (%2). Уже записанное сохранено.</translation>
    </message>
</context>
<context>
    <name>TellvaneApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Следующий канал</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Предыдущий канал</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Показать окно</translation>
    </message>
    <message>
        <source>Hide window</source>
        <translation>Скрыть окно</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
</context>
<context>
    <name>UpdateCommand</name>
    <message>
        <source>Channel list successfully updated. Would you like to visit our website to check software updates?</source>
        <translation>Список каналов обновлён. Открыть наш сайт, чтобы проверить обновления программы?</translation>
    </message>
</context>
<context>
    <name>UserChannelEdit</name>
    <message>
        <source>Please Select a Category.</source>
        <translation>Выберите категорию.</translation>
    </message>
    <message>
        <source>Please Enter Name.</source>
        <translation>Введите название.</translation>
    </message>
    <message>
        <source>Please Enter URL.</source>
        <translation>Введите URL.</translation>
    </message>
    <message>
        <source>Please Select a Type.</source>
        <translation>Выберите тип.</translation>
    </message>
    <message>
        <source>Please Select a Country.</source>
        <translation>Выберите страну.</translation>
    </message>
    <message>
        <source>Please Select a Genre.</source>
        <translation>Выберите жанр.</translation>
    </message>
    <message>
        <source>A duplicate value was detected. </source>
        <translation>Обнаружено повторяющееся значение. </translation>
    </message>
    <message>
        <source>The Bitrate must be a whole number from 0 to 2147483647, or empty.</source>
        <translation>Битрейт должен быть целым числом от 0 до 2147483647 или пустым.</translation>
    </message>
    <message>
        <source>The %1 must not contain &quot;|&quot; or a line break.</source>
        <translation>Поле «%1» не должно содержать «|» или перевод строки.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Веб-сайт</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
</context>
<context>
    <name>UserFiles</name>
    <message>
        <source>Cannot create folder %1</source>
        <translation>Не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>Error reading userdef.dat %1: %2</source>
        <translation>Ошибка чтения userdef.dat %1: %2</translation>
    </message>
    <message>
        <source>line %1 is not a valid user channel</source>
        <translation>строка %1 не является допустимым пользовательским каналом</translation>
    </message>
    <message>
        <source>Please, restart application</source>
        <translation>Перезапустите программу</translation>
    </message>
</context>
<context>
    <name>WindowTray</name>
    <message>
        <source>Keep the radio playing when the window is closed? Tellvane then stays in the tray, where its menu shows the window again or quits. This answer is remembered.</source>
        <translation>Продолжать воспроизведение радио после закрытия окна? Tellvane останется в системном лотке, где его меню снова покажет окно или завершит программу. Этот ответ будет запомнен.</translation>
    </message>
</context>
<context>
    <name>XmltvReader</name>
    <message>
        <source>An element of the guide is larger than %1, more than any guide needs.</source>
        <translation>Элемент телепрограммы больше %1 — больше, чем нужно любой телепрограмме.</translation>
    </message>
    <message>
        <source>The file is not an XMLTV guide: it holds no &lt;tv&gt; element.</source>
        <translation>Файл не является телепрограммой XMLTV: в нём нет элемента &lt;tv&gt;.</translation>
    </message>
    <message>
        <source>The guide ends early after line %1: the file is incomplete.</source>
        <translation>Телепрограмма обрывается после строки %1: файл неполный.</translation>
    </message>
    <message>
        <source>The guide is not well-formed XML at line %1, column %2: %3</source>
        <translation>Телепрограмма — некорректный XML в строке %1, столбце %2: %3</translation>
    </message>
    <message>
        <source>The guide declares entities in its document type, which a guide never needs; it is refused.</source>
        <translation>Телепрограмма объявляет сущности в типе документа, что никогда не нужно; она отклонена.</translation>
    </message>
    <message>
        <source>The guide nests its elements deeper than %1 levels.</source>
        <translation>Элементы телепрограммы вложены глубже %1 уровней.</translation>
    </message>
    <message>
        <source>The file is not an XMLTV guide: its root element is &lt;%1&gt;.</source>
        <translation>Файл не является телепрограммой XMLTV: его корневой элемент — &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>The guide holds more than %1 programmes, more than any guide needs.</source>
        <translation>В телепрограмме больше %1 передач — больше, чем нужно любой телепрограмме.</translation>
    </message>
    <message>
        <source>The guide import was cancelled.</source>
        <translation>Импорт телепрограммы отменён.</translation>
    </message>
    <message>
        <source>The guide file is empty.</source>
        <translation>Файл телепрограммы пуст.</translation>
    </message>
</context>
</TS>
