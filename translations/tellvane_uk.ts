<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>AddGuideSourceDialog</name>
    <message>
        <source>Add Guide Source</source>
        <translation>Додати джерело телепрограми</translation>
    </message>
    <message>
        <source>https://.../guide.xml.gz or a file</source>
        <translation>https://.../guide.xml.gz або файл</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Назва:</translation>
    </message>
    <message>
        <source>&amp;Address or file:</source>
        <translation>&amp;Адреса або файл:</translation>
    </message>
    <message>
        <source>Guide File</source>
        <translation>Файл телепрограми</translation>
    </message>
    <message>
        <source>XMLTV guides (*.xml *.xml.gz *.gz);;All files (*)</source>
        <translation>Телепрограми XMLTV (*.xml *.xml.gz *.gz);;Усі файли (*)</translation>
    </message>
</context>
<context>
    <name>AddPlaylistSourceDialog</name>
    <message>
        <source>Add Playlist Source</source>
        <translation>Додати джерело плейлиста</translation>
    </message>
    <message>
        <source>https://... or a file</source>
        <translation>https://... або файл</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>ТБ</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Радіо</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Відео</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Назва:</translation>
    </message>
    <message>
        <source>&amp;Address or file:</source>
        <translation>&amp;Адреса або файл:</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>&amp;Категорія:</translation>
    </message>
    <message>
        <source>Playlist File</source>
        <translation>Файл плейлиста</translation>
    </message>
    <message>
        <source>Playlists (*.m3u *.m3u8 *.pls);;All files (*)</source>
        <translation>Плейлисти (*.m3u *.m3u8 *.pls);;Усі файли (*)</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не вдається записати %1: %2</translation>
    </message>
</context>
<context>
    <name>BackgroundWork</name>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>CatalogueLoader</name>
    <message>
        <source>The channel list is damaged (%1, line %2). Please download a new one.</source>
        <translation>Список каналів пошкоджено (%1, рядок %2). Завантажте новий.</translation>
    </message>
    <message>
        <source>The channel list is too large for this computer.</source>
        <translation>Список каналів завеликий для цього комп’ютера.</translation>
    </message>
    <message numerus="yes">
        <source>The channel list is too large for this computer: %n channels.</source>
        <translation>
            <numerusform>Список каналів завеликий для цього комп’ютера: %n канал.</numerusform>
            <numerusform>Список каналів завеликий для цього комп’ютера: %n канали.</numerusform>
            <numerusform>Список каналів завеликий для цього комп’ютера: %n каналів.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CategoryBar</name>
    <message>
        <source>Category</source>
        <translation>Категорія</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>ТБ</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Радіо</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Відео</translation>
    </message>
</context>
<context>
    <name>ChannelActions</name>
    <message>
        <source>Are you sure that you want to permanently delete the selected channel?</source>
        <translation>Остаточно видалити вибраний канал?</translation>
    </message>
    <message>
        <source>Would you like to add %1 to your favorites?</source>
        <translation>Додати %1 до обраного?</translation>
    </message>
    <message>
        <source>Would you like to remove %1 from your favorites?</source>
        <translation>Прибрати %1 з обраного?</translation>
    </message>
    <message>
        <source>You can only delete or modify the user-defined channels, but you can send us updates, corrections by email %1.  Update will automatically update your channels over the next several days with the requisites updates.</source>
        <translation>Видаляти та змінювати можна лише додані вами канали, але ви можете надсилати нам оновлення й виправлення електронною поштою: %1.  «Оновити» найближчими днями автоматично оновить ваші канали.</translation>
    </message>
</context>
<context>
    <name>ChannelAttributeFile</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Не вдається прочитати %1: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: it is larger than %2 MiB.</source>
        <translation>Не вдається прочитати %1: файл більший за %2 МіБ.</translation>
    </message>
</context>
<context>
    <name>ChannelCommands</name>
    <message>
        <source>This channel comes from a playlist source: it changes when the source is refreshed.</source>
        <translation>Цей канал узято з джерела плейлиста: він змінюється, коли джерело оновлюється.</translation>
    </message>
</context>
<context>
    <name>ChannelDialog</name>
    <message>
        <source>Add/Update Channel</source>
        <translation>Додати/змінити канал</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>ТБ</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Радіо</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Відео</translation>
    </message>
    <message>
        <source>Test Channel</source>
        <translation>Перевірити канал</translation>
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
        <translation>Підтверджую, що канал працює!</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Додати канал</translation>
    </message>
    <message>
        <source>Category*</source>
        <translation>Категорія*</translation>
    </message>
    <message>
        <source>Name*</source>
        <translation>Назва*</translation>
    </message>
    <message>
        <source>URL*</source>
        <translation>URL*</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Бітрейт</translation>
    </message>
    <message>
        <source>Type*</source>
        <translation>Тип*</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Вебсайт</translation>
    </message>
    <message>
        <source>Country*</source>
        <translation>Країна*</translation>
    </message>
    <message>
        <source>Genre*</source>
        <translation>Жанр*</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Коментар</translation>
    </message>
    <message>
        <source>Only network stream addresses (%1) can be tested.</source>
        <translation>Перевірити можна лише адреси мережевих потоків (%1).</translation>
    </message>
</context>
<context>
    <name>ChannelFinder</name>
    <message>
        <source>Could not find &quot;%1&quot;</source>
        <translation>«%1» не знайдено</translation>
    </message>
</context>
<context>
    <name>ChannelMenu</name>
    <message>
        <source>Watch/Listen</source>
        <translation>Дивитися/слухати</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Додати до обраного</translation>
    </message>
    <message>
        <source>Remove from Fav</source>
        <translation>Прибрати з обраного</translation>
    </message>
    <message>
        <source>Visit Homepage</source>
        <translation>Відкрити вебсайт</translation>
    </message>
    <message>
        <source>Update Channel</source>
        <translation>Змінити канал</translation>
    </message>
    <message>
        <source>Remove Channel</source>
        <translation>Видалити канал</translation>
    </message>
    <message>
        <source>Rate Channel</source>
        <translation>Оцінити канал</translation>
    </message>
    <message>
        <source>Flag Channel</source>
        <translation>Позначити канал</translation>
    </message>
    <message>
        <source>5 stars</source>
        <translation>5 зірок</translation>
    </message>
    <message>
        <source>4 stars</source>
        <translation>4 зірки</translation>
    </message>
    <message>
        <source>3 stars</source>
        <translation>3 зірки</translation>
    </message>
    <message>
        <source>2 stars</source>
        <translation>2 зірки</translation>
    </message>
    <message>
        <source>1 star</source>
        <translation>1 зірка</translation>
    </message>
    <message>
        <source>Work fine</source>
        <translation>Працює</translation>
    </message>
    <message>
        <source>Not working</source>
        <translation>Не працює</translation>
    </message>
    <message>
        <source>Wrong info</source>
        <translation>Хибні дані</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублікат</translation>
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
        <translation>Оцінка</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Бітрейт</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Коментарі</translation>
    </message>
    <message>
        <source>no</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Зараз</translation>
    </message>
</context>
<context>
    <name>DataSequences</name>
    <message>
        <source>List of channels is outdated. Would you like to download the new one now?</source>
        <translation>Список каналів застарів. Завантажити новий зараз?</translation>
    </message>
</context>
<context>
    <name>DownloadDialog</name>
    <message>
        <source>update list ...</source>
        <translation>оновлення списку…</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Стан:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Не вдається створити теку %1</translation>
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
        <translation> завантаження  %1 з %2…</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Перервано</translation>
    </message>
    <message>
        <source>Incomplete download</source>
        <translation>Завантаження не завершено</translation>
    </message>
    <message>
        <source>Unknown protocol</source>
        <translation>Невідомий протокол</translation>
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
        <translation>Фільтр за країною</translation>
    </message>
    <message>
        <source>All Countries</source>
        <translation>Усі країни</translation>
    </message>
    <message>
        <source>Source filter</source>
        <translation>Фільтр за джерелом</translation>
    </message>
    <message>
        <source>use right-click menu</source>
        <translation>меню за правим клацанням</translation>
    </message>
    <message>
        <source>Clear Filter</source>
        <translation>Скинути фільтр</translation>
    </message>
    <message>
        <source>All sources</source>
        <translation>Усі джерела</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Каталог</translation>
    </message>
    <message>
        <source>My channels</source>
        <translation>Мої канали</translation>
    </message>
</context>
<context>
    <name>FilterDialog</name>
    <message>
        <source>&apos;&apos;%1&apos;&apos; is not a valid integer value</source>
        <translation>«%1» — неприпустиме ціле число</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фільтр</translation>
    </message>
    <message>
        <source>All or part of the file name:</source>
        <translation>Назва або її частина:</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Країна</translation>
    </message>
    <message>
        <source>All Countries</source>
        <translation>Усі країни</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Жанр</translation>
    </message>
    <message>
        <source>All Genres</source>
        <translation>Усі жанри</translation>
    </message>
    <message>
        <source>Bitrate (at least)</source>
        <translation>Бітрейт (не менше)</translation>
    </message>
    <message>
        <source>Filter away channels flaged as:</source>
        <translation>Приховати канали з позначкою:</translation>
    </message>
    <message>
        <source>Works fine</source>
        <translation>Працює</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новий</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублікат</translation>
    </message>
    <message>
        <source>Not working</source>
        <translation>Не працює</translation>
    </message>
    <message>
        <source>Wrong info</source>
        <translation>Хибні дані</translation>
    </message>
    <message>
        <source>Spam</source>
        <translation>Спам</translation>
    </message>
    <message>
        <source>Set Filter</source>
        <translation>Застосувати</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>Find</source>
        <translation>Знайти</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Знайти:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Враховувати регістр</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Напрямок</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Вгору</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Вн&amp;из</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>Знайти &amp;далі</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>GlowButton</name>
    <message>
        <source>Favorites</source>
        <translation>Обране</translation>
    </message>
    <message>
        <source>Display favorites</source>
        <translation>Показати обране</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фільтр</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Update channels</source>
        <translation>Оновити список каналів</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Submit channel</source>
        <translation>Запропонувати канал</translation>
    </message>
    <message>
        <source>Stop &amp; Start Channel</source>
        <translation>Зупинити й запустити канал</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звуку</translation>
    </message>
    <message>
        <source>START CHANNEL</source>
        <translation>ДИВИТИСЯ</translation>
    </message>
    <message>
        <source>STOP CHANNEL</source>
        <translation>ЗУПИНИТИ</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Попередній канал</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Наступний канал</translation>
    </message>
    <message>
        <source>Enter to full screen</source>
        <translation>На весь екран</translation>
    </message>
</context>
<context>
    <name>GuideBytes</name>
    <message>
        <source>%1 MiB</source>
        <translation>%1 МіБ</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 КіБ</translation>
    </message>
    <message>
        <source>The guide is larger than %1 unpacked, more than any guide needs.</source>
        <translation>Телепрограма в розпакованому вигляді більша за %1 — більше, ніж потрібно будь-якій телепрограмі.</translation>
    </message>
    <message>
        <source>The guide cannot be read: %1</source>
        <translation>Не вдається прочитати телепрограму: %1</translation>
    </message>
    <message>
        <source>The guide cannot be unpacked: zlib did not start.</source>
        <translation>Не вдається розпакувати телепрограму: zlib не запустився.</translation>
    </message>
    <message>
        <source>The guide&apos;s gzip data ends early: the file is incomplete.</source>
        <translation>Дані gzip телепрограми обриваються: файл неповний.</translation>
    </message>
    <message>
        <source>The guide&apos;s gzip data is damaged (%1).</source>
        <translation>Дані gzip телепрограми пошкоджено (%1).</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n байт</numerusform>
            <numerusform>%n байти</numerusform>
            <numerusform>%n байтів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GuideChannelCommand</name>
    <message>
        <source>Choose guide channel...</source>
        <translation>Вибрати канал телепрограми…</translation>
    </message>
    <message>
        <source>The guide channel could not be saved: %1</source>
        <translation>Не вдалося зберегти канал телепрограми: %1</translation>
    </message>
</context>
<context>
    <name>GuideChannelDialog</name>
    <message>
        <source>Current guide channel</source>
        <translation>Поточний канал телепрограми</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Ідентифікатор</translation>
    </message>
    <message>
        <source>Choose guide channel</source>
        <translation>Вибір каналу телепрограми</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no guide channel.</source>
        <translation>«%1» не має каналу телепрограми.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; shows the guide of %2 (%3), as you chose.</source>
        <translation>«%1» показує телепрограму %2 (%3), як ви вибрали.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; shows the guide of %2 (%3), found automatically.</source>
        <translation>«%1» показує телепрограму %2 (%3), знайдену автоматично.</translation>
    </message>
    <message>
        <source>Filter by name or id</source>
        <translation>Фільтр за назвою або ідентифікатором</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматично</translation>
    </message>
    <message>
        <source>Give up your choice: the channel&apos;s guide is found automatically</source>
        <translation>Скасувати ваш вибір: телепрограму каналу буде знайдено автоматично</translation>
    </message>
</context>
<context>
    <name>GuideDays</name>
    <message>
        <source>Today</source>
        <translation>Сьогодні</translation>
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
        <translation>Телепрограма</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Зараз</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Відтворити</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Нагадати</translation>
    </message>
    <message>
        <source>The guide has no programmes for the favourites or the channels shown.</source>
        <translation>У телепрограмі немає передач для обраного або показаних каналів.</translation>
    </message>
    <message>
        <source>There is no programme guide yet.</source>
        <translation>Телепрограми поки немає.</translation>
    </message>
</context>
<context>
    <name>GuideImport</name>
    <message>
        <source>The guide cannot be written to %1: %2</source>
        <translation>Не вдається записати телепрограму в %1: %2</translation>
    </message>
    <message>
        <source>The guide names more than %1 channels, more than any guide needs.</source>
        <translation>У телепрограмі понад %1 каналів — більше, ніж потрібно будь-якій телепрограмі.</translation>
    </message>
    <message>
        <source>The guide file %1 cannot be read: %2</source>
        <translation>Не вдається прочитати файл телепрограми %1: %2</translation>
    </message>
    <message>
        <source>The guide folder %1 cannot be made.</source>
        <translation>Не вдається створити теку телепрограми %1.</translation>
    </message>
</context>
<context>
    <name>GuideRefresh</name>
    <message>
        <source>The guide folder %1 cannot be made.</source>
        <translation>Не вдається створити теку телепрограми %1.</translation>
    </message>
    <message>
        <source>The guide &quot;%1&quot; has no file %2.</source>
        <translation>Телепрограма «%1» не має файлу %2.</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Не вдається записати %1: %2</translation>
    </message>
    <message>
        <source>the server answered %1 without a guide</source>
        <translation>сервер відповів %1 без телепрограми</translation>
    </message>
    <message>
        <source>Could not fetch the guide &quot;%1&quot;: %2. Its last copy is used.</source>
        <translation>Не вдалося завантажити телепрограму «%1»: %2. Використовується її остання копія.</translation>
    </message>
    <message>
        <source>Could not fetch the guide &quot;%1&quot;: %2.</source>
        <translation>Не вдалося завантажити телепрограму «%1»: %2.</translation>
    </message>
    <message>
        <source>The guide could not be updated: %1. The last guide is kept.</source>
        <translation>Не вдалося оновити телепрограму: %1. Збережено останню телепрограму.</translation>
    </message>
    <message>
        <source>The guide &quot;%1&quot; could not be read: %2. Its last copy is used.</source>
        <translation>Не вдалося прочитати телепрограму «%1»: %2. Використовується її остання копія.</translation>
    </message>
    <message>
        <source>The guide &quot;%1&quot; could not be read: %2.</source>
        <translation>Не вдалося прочитати телепрограму «%1»: %2.</translation>
    </message>
    <message>
        <source>Tellvane service</source>
        <translation>сервіс Tellvane</translation>
    </message>
</context>
<context>
    <name>GuideSourceCommands</name>
    <message>
        <source>Refresh Guide</source>
        <translation>Оновити телепрограму</translation>
    </message>
    <message>
        <source>Guide Sources...</source>
        <translation>Джерела телепрограми…</translation>
    </message>
    <message>
        <source>Programme Guide</source>
        <translation>Телепрограма</translation>
    </message>
    <message>
        <source>Refreshing the programme guide...</source>
        <translation>Оновлення телепрограми…</translation>
    </message>
    <message>
        <source>Please enter a name for the guide source.</source>
        <translation>Введіть назву джерела телепрограми.</translation>
    </message>
    <message>
        <source>Please enter the guide&apos;s address or choose its file.</source>
        <translation>Введіть адресу телепрограми або виберіть її файл.</translation>
    </message>
    <message>
        <source>There is no guide file %1.</source>
        <translation>Файлу телепрограми %1 немає.</translation>
    </message>
    <message numerus="yes">
        <source>No more than %n guide sources can be kept.</source>
        <translation>
            <numerusform>Можна зберігати не більше %n джерела телепрограми.</numerusform>
            <numerusform>Можна зберігати не більше %n джерел телепрограми.</numerusform>
            <numerusform>Можна зберігати не більше %n джерел телепрограми.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; reads this guide already.</source>
        <translation>«%1» уже читає цю телепрограму.</translation>
    </message>
    <message>
        <source>Remove the guide source &quot;%1&quot;?</source>
        <translation>Видалити джерело телепрограми «%1»?</translation>
    </message>
</context>
<context>
    <name>GuideSourceDialogs</name>
    <message>
        <source>Browse...</source>
        <translation>Огляд…</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Додати…</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>Видалити…</translation>
    </message>
    <message>
        <source>Refresh Guide</source>
        <translation>Оновити телепрограму</translation>
    </message>
</context>
<context>
    <name>GuideSources</name>
    <message>
        <source>Cannot create %1</source>
        <translation>Не вдається створити %1</translation>
    </message>
    <message>
        <source>The guide source list %1 is damaged; it is read as empty.</source>
        <translation>Список джерел телепрограми %1 пошкоджено; його прочитано як порожній.</translation>
    </message>
</context>
<context>
    <name>GuideSourcesDialog</name>
    <message>
        <source>Guide Sources</source>
        <translation>Джерела телепрограми</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Address or file</source>
        <translation>Адреса або файл</translation>
    </message>
    <message>
        <source>The guides of the service and of your playlist sources are read as well; where two guides have one channel, the one listed first wins.</source>
        <translation>Телепрограми сервісу та ваших джерел плейлистів теж читаються; якщо дві телепрограми мають один канал, перемагає вказана першою.</translation>
    </message>
    <message>
        <source> h</source>
        <translation> год</translation>
    </message>
    <message>
        <source>Refresh at start after:</source>
        <translation>Оновлювати під час запуску через:</translation>
    </message>
    <message>
        <source>Last refresh: %1</source>
        <translation>Останнє оновлення: %1</translation>
    </message>
    <message>
        <source>Last refresh: never</source>
        <translation>Останнє оновлення: ніколи</translation>
    </message>
</context>
<context>
    <name>GuideStore</name>
    <message>
        <source>The guide in %1 cannot be read: %2</source>
        <translation>Не вдається прочитати телепрограму в %1: %2</translation>
    </message>
    <message>
        <source>it was written by another version of the program; import it again.</source>
        <translation>її записано іншою версією програми; імпортуйте її знову.</translation>
    </message>
</context>
<context>
    <name>GuideViews</name>
    <message>
        <source>Cancel reminder</source>
        <translation>Скасувати нагадування</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Нагадати</translation>
    </message>
    <message>
        <source>Schedule...</source>
        <translation>Розклад…</translation>
    </message>
    <message>
        <source>Programme Guide...</source>
        <translation>Телепрограма…</translation>
    </message>
    <message>
        <source>Search Programmes...</source>
        <translation>Пошук передач…</translation>
    </message>
</context>
<context>
    <name>HttpGet</name>
    <message>
        <source>%1 MiB</source>
        <translation>%1 МіБ</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байтів</translation>
    </message>
    <message>
        <source>Download refused: the reply is larger than %1</source>
        <translation>Завантаження відхилено: відповідь більша за %1</translation>
    </message>
    <message>
        <source>Timed out: no data for %1 ms</source>
        <translation>Час очікування минув: немає даних %1 мс</translation>
    </message>
    <message>
        <source>Invalid address: %1</source>
        <translation>Неприпустима адреса: %1</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Забагато переспрямувань</translation>
    </message>
    <message>
        <source>Redirect refused: %1</source>
        <translation>Переспрямування відхилено: %1</translation>
    </message>
    <message>
        <source>Network error %1</source>
        <translation>Мережева помилка %1</translation>
    </message>
    <message>
        <source>Transfer cancelled</source>
        <translation>Передачу скасовано</translation>
    </message>
    <message>
        <source>The download cannot be written: %1</source>
        <translation>Не вдається записати завантаження: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Volume</source>
        <translation>Гучність</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Обране</translation>
    </message>
    <message>
        <source>Tv</source>
        <translation>ТБ</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Радіо</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Відео</translation>
    </message>
</context>
<context>
    <name>Metafile</name>
    <message>
        <source>The response is empty.</source>
        <translation>Відповідь порожня.</translation>
    </message>
    <message>
        <source>The response is binary data, not a playlist.</source>
        <translation>Відповідь містить двійкові дані, а не плейлист.</translation>
    </message>
    <message>
        <source>The response is larger than %1 MiB and not a stream.</source>
        <translation>Відповідь більша за %1 МіБ і не є потоком.</translation>
    </message>
    <message>
        <source>The response is a web page, not a stream or a playlist.</source>
        <translation>Відповідь — вебсторінка, а не потік і не плейлист.</translation>
    </message>
    <message>
        <source>The response is a document (&lt;%1&gt;), not a stream or a playlist.</source>
        <translation>Відповідь — документ (&lt;%1&gt;), а не потік і не плейлист.</translation>
    </message>
    <message>
        <source>The response names no stream address</source>
        <translation>У відповіді немає адреси потоку</translation>
    </message>
    <message>
        <source>The %1 playlist names no stream address</source>
        <translation>У плейлисті %1 немає адреси потоку</translation>
    </message>
</context>
<context>
    <name>MetafileResolver</name>
    <message>
        <source>No stream or playlist arrived within %1 seconds (%2).</source>
        <translation>За %1 с не отримано ні потоку, ні плейлиста (%2).</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>час очікування минув</translation>
    </message>
    <message>
        <source>The playlist names no stream that can be tried.</source>
        <translation>У плейлисті немає потоку, який можна спробувати.</translation>
    </message>
    <message>
        <source>Playlists nested more than %1 deep (%2)</source>
        <translation>Плейлисти вкладено глибше ніж на %1 рівнів (%2)</translation>
    </message>
</context>
<context>
    <name>MpvPlayer</name>
    <message>
        <source>Cannot play &quot;%1&quot;: %2</source>
        <translation>Не вдається відтворити «%1»: %2</translation>
    </message>
    <message>
        <source>timed out</source>
        <translation>час очікування минув</translation>
    </message>
    <message>
        <source>connection closed</source>
        <translation>з’єднання закрито</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was refused: it is not trusted by this system&apos;s certificate authorities. %1</source>
        <translation>Сертифікат сервера відхилено: центри сертифікації цієї системи йому не довіряють. %1</translation>
    </message>
    <message numerus="yes">
        <source> (timed out: no answer within %n seconds)</source>
        <translation>
            <numerusform> (час очікування минув: немає відповіді протягом %n секунди)</numerusform>
            <numerusform> (час очікування минув: немає відповіді протягом %n секунд)</numerusform>
            <numerusform> (час очікування минув: немає відповіді протягом %n секунд)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The stream stopped (%1) and could not be reconnected after %n attempts. Last attempt: %2</source>
        <translation>
            <numerusform>Потік перервався (%1), і після %n спроби перепідключитися не вдалося. Остання спроба: %2</numerusform>
            <numerusform>Потік перервався (%1), і після %n спроб перепідключитися не вдалося. Остання спроба: %2</numerusform>
            <numerusform>Потік перервався (%1), і після %n спроб перепідключитися не вдалося. Остання спроба: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot play &quot;%1&quot;: only network streams (%2) are played.</source>
        <translation>Не вдається відтворити «%1»: відтворюються лише мережеві потоки (%2).</translation>
    </message>
</context>
<context>
    <name>NowColumn</name>
    <message>
        <source>Now</source>
        <translation>Зараз</translation>
    </message>
    <message>
        <source>Show the programme now on each channel</source>
        <translation>Показувати поточну передачу на кожному каналі</translation>
    </message>
</context>
<context>
    <name>NowPlaying</name>
    <message>
        <source>Copy Title</source>
        <translation>Копіювати назву</translation>
    </message>
    <message>
        <source>Recent titles</source>
        <translation>Нещодавні композиції</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Stopped</source>
        <translation>Зупинено</translation>
    </message>
    <message>
        <source>No channel</source>
        <translation>Немає каналу</translation>
    </message>
</context>
<context>
    <name>PlayerState</name>
    <message>
        <source>Opening media</source>
        <translation>Відкриття</translation>
    </message>
    <message>
        <source>Buffering (%1%)</source>
        <translation>Буферизація (%1%)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Зупинено</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Відтворення</translation>
    </message>
    <message>
        <source>Reconnecting ...</source>
        <translation>Перепідключення…</translation>
    </message>
</context>
<context>
    <name>PlaylistCommands</name>
    <message>
        <source>Playlists (*.m3u *.m3u8 *.pls)</source>
        <translation>Плейлисти (*.m3u *.m3u8 *.pls)</translation>
    </message>
    <message>
        <source>Import Playlist</source>
        <translation>Імпорт плейлиста</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>ТБ</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Радіо</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Відео</translation>
    </message>
    <message>
        <source>Add the channels to:</source>
        <translation>Додати канали до:</translation>
    </message>
    <message>
        <source>Export Favorites</source>
        <translation>Експорт обраного</translation>
    </message>
    <message>
        <source>Export List</source>
        <translation>Експорт списку</translation>
    </message>
    <message>
        <source>Playlists (*.m3u)</source>
        <translation>Плейлисти (*.m3u)</translation>
    </message>
    <message>
        <source>Import Playlist...</source>
        <translation>Імпортувати плейлист…</translation>
    </message>
    <message>
        <source>Export List...</source>
        <translation>Експортувати список…</translation>
    </message>
    <message>
        <source>Export Favorites...</source>
        <translation>Експортувати обране…</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <translation>Імпорт %1…</translation>
    </message>
    <message>
        <source>Cannot import %1. %2</source>
        <translation>Не вдається імпортувати %1. %2</translation>
    </message>
</context>
<context>
    <name>PlaylistExchange</name>
    <message>
        <source>Radio</source>
        <translation>Радіо</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Відео</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>ТБ</translation>
    </message>
    <message>
        <source>No channels added.</source>
        <translation>Канали не додано.</translation>
    </message>
    <message numerus="yes">
        <source>Added %n channel to %1.</source>
        <translation>
            <numerusform>Додано %n канал до «%1».</numerusform>
            <numerusform>Додано %n канал до «%1».</numerusform>
            <numerusform>Додано %n канал до «%1».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n channels to %1.</source>
        <translation>
            <numerusform>Додано %n канал до «%1».</numerusform>
            <numerusform>Додано %n канали до «%1».</numerusform>
            <numerusform>Додано %n каналів до «%1».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the list</source>
        <translation>
            <numerusform>%n вже у списку</numerusform>
            <numerusform>%n вже у списку</numerusform>
            <numerusform>%n вже у списку</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not a network stream</source>
        <translation>
            <numerusform>%n не мережевий потік</numerusform>
            <numerusform>%n не мережеві потоки</numerusform>
            <numerusform>%n не мережевих потоків</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unusable</source>
        <translation>
            <numerusform>%n непридатний</numerusform>
            <numerusform>%n непридатні</numerusform>
            <numerusform>%n непридатних</numerusform>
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
        <translation>Цей файл не є плейлистом.</translation>
    </message>
    <message>
        <source>This is an HLS media playlist (the segments of one stream), not a list of channels.</source>
        <translation>Це медіаплейлист HLS (сегменти одного потоку), а не список каналів.</translation>
    </message>
    <message>
        <source>This is an HLS variant playlist (one stream in several qualities), not a list of channels.</source>
        <translation>Це варіантний плейлист HLS (один потік у кількох якостях), а не список каналів.</translation>
    </message>
    <message>
        <source>The playlist could not be read: %1</source>
        <translation>Не вдалося прочитати плейлист: %1</translation>
    </message>
    <message>
        <source>The playlist is too large (%1 MiB; at most %2 MiB).</source>
        <translation>Плейлист завеликий (%1 МіБ; щонайбільше %2 МіБ).</translation>
    </message>
    <message>
        <source>The playlist is too large (at most %1 MiB).</source>
        <translation>Плейлист завеликий (щонайбільше %1 МіБ).</translation>
    </message>
</context>
<context>
    <name>PlaylistSourceCommands</name>
    <message>
        <source>Add Playlist Source...</source>
        <translation>Додати джерело плейлиста…</translation>
    </message>
    <message>
        <source>Refresh Playlist Sources</source>
        <translation>Оновити джерела плейлистів</translation>
    </message>
    <message>
        <source>Playlist Sources...</source>
        <translation>Джерела плейлистів…</translation>
    </message>
    <message>
        <source>Please enter a name for the playlist source.</source>
        <translation>Введіть назву джерела плейлиста.</translation>
    </message>
    <message>
        <source>Please enter the playlist&apos;s address or choose its file.</source>
        <translation>Введіть адресу плейлиста або виберіть його файл.</translation>
    </message>
    <message>
        <source>There is no playlist file %1.</source>
        <translation>Файлу плейлиста %1 не існує.</translation>
    </message>
    <message numerus="yes">
        <source>No more than %n playlist sources can be kept.</source>
        <translation>
            <numerusform>Можна зберігати не більше %n джерела плейлистів.</numerusform>
            <numerusform>Можна зберігати не більше %n джерел плейлистів.</numerusform>
            <numerusform>Можна зберігати не більше %n джерел плейлистів.</numerusform>
        </translation>
    </message>
    <message>
        <source>Refreshing %1...</source>
        <translation>Оновлення %1…</translation>
    </message>
    <message numerus="yes">
        <source>Refreshing %n playlist sources...</source>
        <translation>
            <numerusform>Оновлення %n джерела плейлистів…</numerusform>
            <numerusform>Оновлення %n джерел плейлистів…</numerusform>
            <numerusform>Оновлення %n джерел плейлистів…</numerusform>
        </translation>
    </message>
    <message>
        <source>Playlist Sources</source>
        <translation>Джерела плейлистів</translation>
    </message>
    <message>
        <source>&quot;%1&quot; had used up its channel numbers: its channels were numbered anew, and their favourite marks are gone.</source>
        <translation>У «%1» вичерпалися номери каналів: канали пронумеровано заново, позначки обраного втрачено.</translation>
    </message>
    <message>
        <source>Could not refresh &quot;%1&quot;: %2. Its last good list is kept.</source>
        <translation>Не вдалося оновити «%1»: %2. Останній справний список збережено.</translation>
    </message>
    <message>
        <source>Could not refresh &quot;%1&quot;: %2.</source>
        <translation>Не вдалося оновити «%1»: %2.</translation>
    </message>
    <message>
        <source>Remove the playlist source &quot;%1&quot; and its channels?</source>
        <translation>Видалити джерело плейлиста «%1» разом із його каналами?</translation>
    </message>
    <message>
        <source>%1
Add &quot;%2&quot; as one channel instead?</source>
        <translation>%1
Додати «%2» як один канал?</translation>
    </message>
</context>
<context>
    <name>PlaylistSourceDialogs</name>
    <message>
        <source>Browse...</source>
        <translation>Огляд…</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Refresh All</source>
        <translation>Оновити всі</translation>
    </message>
    <message>
        <source>Remove...</source>
        <translation>Видалити…</translation>
    </message>
</context>
<context>
    <name>PlaylistSources</name>
    <message>
        <source>Cannot create %1</source>
        <translation>Не вдається створити %1</translation>
    </message>
    <message>
        <source>The list of playlist sources could not be read. It was kept as %1.</source>
        <translation>Не вдалося прочитати список джерел плейлистів. Його збережено як %1.</translation>
    </message>
    <message>
        <source>The list of playlist sources could not be read (%1).</source>
        <translation>Не вдалося прочитати список джерел плейлистів (%1).</translation>
    </message>
    <message>
        <source>The playlist holds no channels.</source>
        <translation>У плейлисті немає каналів.</translation>
    </message>
    <message>
        <source>The playlist could not be read: %1</source>
        <translation>Не вдалося прочитати плейлист: %1</translation>
    </message>
    <message>
        <source>The playlist is too large (at most %1 MiB).</source>
        <translation>Плейлист завеликий (щонайбільше %1 МіБ).</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2</source>
        <translation>Не вдається видалити %1: %2</translation>
    </message>
    <message>
        <source>The saved list of &quot;%1&quot; could not be read: %2</source>
        <translation>Не вдалося прочитати збережений список «%1»: %2</translation>
    </message>
</context>
<context>
    <name>PlaylistSourcesDialog</name>
    <message>
        <source>Playlist Sources</source>
        <translation>Джерела плейлистів</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Канали</translation>
    </message>
    <message>
        <source>Last refresh</source>
        <translation>Останнє оновлення</translation>
    </message>
    <message>
        <source>Last error</source>
        <translation>Остання помилка</translation>
    </message>
    <message>
        <source> h</source>
        <translation> год</translation>
    </message>
    <message>
        <source>Refresh at start after:</source>
        <translation>Оновлювати під час запуску через:</translation>
    </message>
    <message>
        <source>never</source>
        <translation>ніколи</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Guide</source>
        <translation>Телегід</translation>
    </message>
    <message>
        <source>Tellvane needs the mpv library (libmpv), which your distribution ships (libmpv2 on Debian and Ubuntu). Would you like to open its installation page now?</source>
        <translation>Tellvane потрібна бібліотека mpv (libmpv), яка є у вашому дистрибутиві (libmpv2 у Debian та Ubuntu). Відкрити сторінку встановлення зараз?</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Відтворити</translation>
    </message>
</context>
<context>
    <name>ProgrammeNowLine</name>
    <message>
        <source>No programme now</source>
        <translation>Зараз передачі немає</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Далі: %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n min</source>
        <translation>
            <numerusform>%1 з %n хв</numerusform>
            <numerusform>%1 з %n хв</numerusform>
            <numerusform>%1 з %n хв</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgrammeSearchDialog</name>
    <message>
        <source>Search Programmes</source>
        <translation>Пошук передач</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Назва</translation>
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
        <translation>Час</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Відтворити</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Нагадати</translation>
    </message>
    <message>
        <source>There is no programme guide yet.</source>
        <translation>Телепрограми поки немає.</translation>
    </message>
    <message>
        <source>No programme found.</source>
        <translation>Передач не знайдено.</translation>
    </message>
    <message>
        <source>1 programme found.</source>
        <translation>Знайдено 1 передачу.</translation>
    </message>
    <message numerus="yes">
        <source>%n programmes found.</source>
        <translation>
            <numerusform>Знайдено %n передачу.</numerusform>
            <numerusform>Знайдено %n передачі.</numerusform>
            <numerusform>Знайдено %n передач.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The first %n programmes found.</source>
        <translation>
            <numerusform>Перші знайдені передачі: %n.</numerusform>
            <numerusform>Перші знайдені передачі: %n.</numerusform>
            <numerusform>Перші знайдені передачі: %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordButton</name>
    <message>
        <source>Record the playing channel</source>
        <translation>Записати поточний канал</translation>
    </message>
    <message>
        <source>Stop Recording (%1:%2)</source>
        <translation>Зупинити запис (%1:%2)</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запис</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>This programme has already started.</source>
        <translation>Ця передача вже почалася.</translation>
    </message>
</context>
<context>
    <name>ScheduleDialog</name>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>Передача</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Відтворити</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Нагадати</translation>
    </message>
    <message>
        <source>Schedule - %1</source>
        <translation>Розклад — %1</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Зараз</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Нагадування</translation>
    </message>
    <message>
        <source>There is no programme guide yet.</source>
        <translation>Телепрограми поки немає.</translation>
    </message>
    <message>
        <source>The guide has no programmes for this channel.</source>
        <translation>У телепрограмі немає передач для цього каналу.</translation>
    </message>
    <message>
        <source>The guide has no programmes for this day.</source>
        <translation>У телепрограмі немає передач на цей день.</translation>
    </message>
</context>
<context>
    <name>ScreenSaverInhibitor</name>
    <message>
        <source>Playing a channel</source>
        <translation>Відтворення каналу</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Failed to create key %1</source>
        <translation>Не вдалося створити ключ %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Не вдалося зберегти дані для «%1»</translation>
    </message>
</context>
<context>
    <name>SleepTimer</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n хвилина</numerusform>
            <numerusform>%n хвилини</numerusform>
            <numerusform>%n хвилин</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel Sleep Timer</source>
        <translation>Скасувати таймер сну</translation>
    </message>
    <message>
        <source>Sleep %1 min</source>
        <translation>Сон %1 хв</translation>
    </message>
    <message numerus="yes">
        <source>Playback stops in %n minutes</source>
        <translation>
            <numerusform>Відтворення зупиниться через %n хвилину</numerusform>
            <numerusform>Відтворення зупиниться через %n хвилини</numerusform>
            <numerusform>Відтворення зупиниться через %n хвилин</numerusform>
        </translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Сон</translation>
    </message>
    <message>
        <source>Stop playback after a while</source>
        <translation>Зупинити відтворення через деякий час</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Please wait ...</source>
        <translation>Зачекайте…</translation>
    </message>
</context>
<context>
    <name>StreamRecorder</name>
    <message>
        <source>Nothing is playing.</source>
        <translation>Нічого не відтворюється.</translation>
    </message>
    <message>
        <source>Cannot record: the folder %1 cannot be created.</source>
        <translation>Запис неможливий: не вдається створити теку %1.</translation>
    </message>
    <message>
        <source>Cannot record to %1: %2</source>
        <translation>Не вдається записати до %1: %2</translation>
    </message>
    <message>
        <source>Recording stopped: %1 could not be written (%2). What was recorded is kept.</source>
        <translation>Запис зупинено: не вдалося записати %1 (%2). Уже записане збережено.</translation>
    </message>
</context>
<context>
    <name>TellvaneApplication</name>
    <message>
        <source>Unknown error</source>
        <translation>Невідома помилка</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Play</source>
        <translation>Відтворити</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Зупинити</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Наступний канал</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Попередній канал</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звуку</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Показати вікно</translation>
    </message>
    <message>
        <source>Hide window</source>
        <translation>Сховати вікно</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
</context>
<context>
    <name>UpdateCommand</name>
    <message>
        <source>Channel list successfully updated. Would you like to visit our website to check software updates?</source>
        <translation>Список каналів оновлено. Відкрити наш сайт, щоб перевірити оновлення програми?</translation>
    </message>
</context>
<context>
    <name>UserChannelEdit</name>
    <message>
        <source>Please Select a Category.</source>
        <translation>Виберіть категорію.</translation>
    </message>
    <message>
        <source>Please Enter Name.</source>
        <translation>Введіть назву.</translation>
    </message>
    <message>
        <source>Please Enter URL.</source>
        <translation>Введіть URL.</translation>
    </message>
    <message>
        <source>Please Select a Type.</source>
        <translation>Виберіть тип.</translation>
    </message>
    <message>
        <source>Please Select a Country.</source>
        <translation>Виберіть країну.</translation>
    </message>
    <message>
        <source>Please Select a Genre.</source>
        <translation>Виберіть жанр.</translation>
    </message>
    <message>
        <source>A duplicate value was detected. </source>
        <translation>Виявлено повторюване значення. </translation>
    </message>
    <message>
        <source>The Bitrate must be a whole number from 0 to 2147483647, or empty.</source>
        <translation>Бітрейт має бути цілим числом від 0 до 2147483647 або порожнім.</translation>
    </message>
    <message>
        <source>The %1 must not contain &quot;|&quot; or a line break.</source>
        <translation>Поле «%1» не повинно містити «|» або розрив рядка.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Вебсайт</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Коментар</translation>
    </message>
</context>
<context>
    <name>UserFiles</name>
    <message>
        <source>Cannot create folder %1</source>
        <translation>Не вдається створити теку %1</translation>
    </message>
    <message>
        <source>Error reading userdef.dat %1: %2</source>
        <translation>Помилка читання userdef.dat %1: %2</translation>
    </message>
    <message>
        <source>line %1 is not a valid user channel</source>
        <translation>рядок %1 не є допустимим каналом користувача</translation>
    </message>
    <message>
        <source>Please, restart application</source>
        <translation>Перезапустіть програму</translation>
    </message>
</context>
<context>
    <name>WindowTray</name>
    <message>
        <source>Keep the radio playing when the window is closed? Tellvane then stays in the tray, where its menu shows the window again or quits. This answer is remembered.</source>
        <translation>Продовжувати відтворення радіо після закриття вікна? Tellvane залишиться в системному лотку, де його меню знову покаже вікно або завершить програму. Цю відповідь буде запам’ятано.</translation>
    </message>
</context>
<context>
    <name>XmltvReader</name>
    <message>
        <source>An element of the guide is larger than %1, more than any guide needs.</source>
        <translation>Елемент телепрограми більший за %1 — більше, ніж потрібно будь-якій телепрограмі.</translation>
    </message>
    <message>
        <source>The file is not an XMLTV guide: it holds no &lt;tv&gt; element.</source>
        <translation>Файл не є телепрограмою XMLTV: у ньому немає елемента &lt;tv&gt;.</translation>
    </message>
    <message>
        <source>The guide ends early after line %1: the file is incomplete.</source>
        <translation>Телепрограма обривається після рядка %1: файл неповний.</translation>
    </message>
    <message>
        <source>The guide is not well-formed XML at line %1, column %2: %3</source>
        <translation>Телепрограма — некоректний XML у рядку %1, стовпці %2: %3</translation>
    </message>
    <message>
        <source>The guide declares entities in its document type, which a guide never needs; it is refused.</source>
        <translation>Телепрограма оголошує сутності в типі документа, що ніколи не потрібно; її відхилено.</translation>
    </message>
    <message>
        <source>The guide nests its elements deeper than %1 levels.</source>
        <translation>Елементи телепрограми вкладено глибше ніж на %1 рівнів.</translation>
    </message>
    <message>
        <source>The file is not an XMLTV guide: its root element is &lt;%1&gt;.</source>
        <translation>Файл не є телепрограмою XMLTV: його кореневий елемент — &lt;%1&gt;.</translation>
    </message>
    <message>
        <source>The guide holds more than %1 programmes, more than any guide needs.</source>
        <translation>У телепрограмі понад %1 передач — більше, ніж потрібно будь-якій телепрограмі.</translation>
    </message>
    <message>
        <source>The guide import was cancelled.</source>
        <translation>Імпорт телепрограми скасовано.</translation>
    </message>
    <message>
        <source>The guide file is empty.</source>
        <translation>Файл телепрограми порожній.</translation>
    </message>
</context>
</TS>
