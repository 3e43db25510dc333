// The playlist commands inside the real main window: an import adds user channels, saves them
// and refreshes the list; a file that is no playlist adds nothing; the visible list and the
// favourites are exported and read back; a failed export keeps the file it would replace.

#include "shell/playlist_commands.h"
#include "browse/channel_table_model.h"
#include "catalogue/playlist_file.h"
#include "main_window_fixture.h"
#include "support/full_disk.h"
#include "ui/background_work.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

// Each test builds its own fixture window over fresh data, and the fixture records prompt texts in
// f.prompts instead of showing them.
class PlaylistCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  // Only checks that the three captions are present in the channel menu, not their order.
  void theChannelMenuOffersTheCommands() {
    MainWindowFixture f;
    f.start();
    QStringList captions;
    for (const QAction* action : f.channelMenu()->actions()) captions << action->text();
    for (const char* caption : {"Import Playlist...", "Export List...", "Export Favorites..."})
      QVERIFY2(captions.contains(QLatin1String(caption)), caption);
  }

  void importsSavesAndRefreshes() {
    MainWindowFixture f;
    f.start();
    // The fixture's catalogue shows five TV channels at start.
    QCOMPARE(f.rows(), 5);  // the TV category
    const QString path = f.data.path(QStringLiteral("list.m3u8"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The three entries give the three counts in the expected message: Zulu TV is added, Known is
    // skipped as already in the list, and the local file address is skipped as unusable.
    file.write(
        "#EXTM3U\n#EXTINF:-1,Zulu TV\nhttp://zulu.example/live\n"
        "#EXTINF:-1,Known\nHTTP://127.0.0.1/STREAM\n"  // the catalogue's own address
        "#EXTINF:-1,Local\nfile:///etc/passwd\n");
    file.close();

    // One prompt summarises the import; 5 rows plus the one added channel make 6.
    importPlaylistFile(*f.form, path, kGroupTv);
    QCOMPARE(f.prompts.texts.size(), 1);
    QCOMPARE(f.prompts.texts.last(),
             QStringLiteral("Added 1 channel to TV.\nSkipped: 1 already in the list, 1 unusable."));
    QCOMPARE(f.rows(), 6);
    QVERIFY(f.names().contains(QStringLiteral("Zulu TV")));
    // The added channel is saved in the user file on disk, not only shown.
    QVERIFY(f.data.readFile(QString::fromLatin1(kUserDefFileName)).contains("http://zulu.example/live"));

    // Not a playlist: the reader's reason, nothing added.
    const QString binary = f.data.path(QStringLiteral("image.m3u"));
    QFile junk(binary);
    QVERIFY(junk.open(QIODevice::WriteOnly));
    // The length is passed because the literal holds zero bytes, at which a plain char pointer
    // would be cut short.
    junk.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11));
    junk.close();
    importPlaylistFile(*f.form, binary, kGroupRadio);
    // The message names the file and then carries the reader's own reason.
    QVERIFY2(f.prompts.texts.last().startsWith(QStringLiteral("Cannot import image.m3u. ")),
             qPrintable(f.prompts.texts.last()));
    QCOMPARE(f.rows(), 6);
  }

  // What a playlist says beyond name and address survives the import, a restart and an export:
  // the group shown as the genre, the request headers sent when the channel plays.
  void attributesAndHeadersAreKept() {
    // The guide address on the header line and the tvg attributes travel with the entries.
    MainWindowFixture f;
    f.start();
    const QString path = f.data.path(QStringLiteral("headers.m3u"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Headers come in two forms: EXTVLCOPT lines before the address, and a pipe suffix on the
    // address with URL-encoded values.
    file.write(
        "#EXTM3U x-tvg-url=\"http://guide.example/epg.xml\"\n"
        "#EXTINF:-1 tvg-id=\"guarded.example\" tvg-logo=\"http://logo.example/g.png\" "
        "group-title=\"Local group\",Guarded TV\n"
        "#EXTVLCOPT:http-user-agent=Agent/1.0\n#EXTVLCOPT:http-referrer=https://site.example/\n"
        "http://guarded.example/live.m3u8\n"
        "#EXTINF:-1,Kodi TV\nhttp://kodi.example/live.ts|User-Agent=Kodi%2F20&Origin=https://o.example\n");
    file.close();
    importPlaylistFile(*f.form, path, kGroupTv);
    QCOMPARE(f.prompts.texts.last(), QStringLiteral("Added 2 channels to TV."));

    // Clears the fixture player's record, selects the row so the channel plays, and returns the
    // first header string the player received.
    const auto playAndReadHeaders = [&f](const QString& name) {
      f.player.headers.clear();
      f.list()->selectRow(f.rowOf(name));
      return f.player.headers.value(0);
    };
    // The first pass checks the channels as imported; each pass ends with a restart, so the second
    // checks what was saved and loaded again, and the export runs on a third window.
    for (int start = 0; start < 2; ++start) {  // as imported, then after a restart
      // The string reads user agent, referrer, extra headers, joined by bars; Kodi TV has no
      // referrer, so the middle is empty, and Kodi%2F20 arrives decoded as Kodi/20.
      QCOMPARE(playAndReadHeaders(QStringLiteral("Guarded TV")), QStringLiteral("Agent/1.0|https://site.example/"));
      QCOMPARE(playAndReadHeaders(QStringLiteral("Kodi TV")), QStringLiteral("Kodi/20||Origin: https://o.example"));
      const int row = f.rowOf(QStringLiteral("Guarded TV"));
      QCOMPARE(f.model()->cellText(*f.model()->channel(row), ChannelTableModel::kGenre), QStringLiteral("Local group"));
      f.form.reset();
      f.start();
    }

    const QString out = f.data.path(QStringLiteral("out.m3u"));
    // The flag false exports the visible list; true, as used below, exports only the favourites.
    QVERIFY(exportPlaylistFile(*f.form, out, false));
    const PlaylistReadResult back = readPlaylistFile(out);
    const auto guarded = std::find_if(back.entries.begin(), back.entries.end(),
                                      [](const PlaylistEntry& e) { return e.name == QStringLiteral("Guarded TV"); });
    QVERIFY(guarded != back.entries.end());
    QCOMPARE(guarded->group, QStringLiteral("Local group"));
    QCOMPARE(guarded->attributes.tvgId, QStringLiteral("guarded.example"));
    QCOMPARE(guarded->attributes.tvgLogo, QStringLiteral("http://logo.example/g.png"));
    QCOMPARE(guarded->attributes.headers.userAgent, QByteArray("Agent/1.0"));
    QCOMPARE(guarded->attributes.headers.referrer, QByteArray("https://site.example/"));
  }

  // A large list is read off the window's thread under a progress dialog; Cancel adds nothing
  // and writes nothing, a finished import adds every entry.
  void largeImportShowsProgressAndCancels() {
    MainWindowFixture f;
    f.start();
    // A zero delay makes the progress dialog appear at once; the usual 400 ms is set back at the
    // end.
    setWorkProgressDelayMs(0);
    const QString path = f.data.path(QStringLiteral("large.m3u"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray list = "#EXTM3U\n";
    // 60000 entries keep the read running long enough for the cancel timer to catch the dialog.
    constexpr int kEntries = 60000;
    for (int i = 0; i < kEntries; ++i)
      list += "#EXTINF:-1 group-title=\"Bulk\",Bulk " + QByteArray::number(i) + "\nhttp://bulk.example/" +
              QByteArray::number(i) + "\n";
    file.write(list);
    file.close();
    const QByteArray userFileBefore = f.data.readFile(QString::fromLatin1(kUserDefFileName));

    bool sawDialog = false;
    QTimer cancel;
    // The timer fires while importPlaylistFile is still running, so the import keeps the event
    // loop turning; it clicks the button named Cancel on the visible work dialog.
    QObject::connect(&cancel, &QTimer::timeout, [&] {
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QProgressDialog*>(widget);
        if (!dialog || dialog->objectName() != QStringLiteral("WorkProgressDialog") || !dialog->isVisible()) continue;
        sawDialog = true;
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
          if (button->accessibleName() == QStringLiteral("Cancel")) button->click();
      }
    });
    cancel.start(1);
    const int promptsBefore = static_cast<int>(f.prompts.texts.size());
    importPlaylistFile(*f.form, path, kGroupTv);
    // Stopped so that the second import runs to the end.
    cancel.stop();
    QVERIFY(sawDialog);
    QCOMPARE(f.rows(), 5);
    QCOMPARE(static_cast<int>(f.prompts.texts.size()), promptsBefore);  // nothing to tell
    // A cancelled import leaves the user file byte for byte as it was.
    QCOMPARE(f.data.readFile(QString::fromLatin1(kUserDefFileName)), userFileBefore);

    importPlaylistFile(*f.form, path, kGroupTv);
    // The finished import adds every entry: 5 rows plus 60000.
    QCOMPARE(f.prompts.texts.last(), QStringLiteral("Added %1 channels to TV.").arg(kEntries));
    QCOMPARE(f.rows(), 5 + kEntries);
    setWorkProgressDelayMs(400);
  }

  void exportsTheVisibleListAndTheFavourites() {
    MainWindowFixture f;
    f.start();
    const QString list = f.data.path(QStringLiteral("list.m3u"));
    QVERIFY(exportPlaylistFile(*f.form, list, false));
    PlaylistReadResult back = readPlaylistFile(list);
    QCOMPARE(static_cast<int>(back.entries.size()), f.rows());
    // The export keeps the list's order, row by row.
    for (int row = 0; row < f.rows(); ++row) QCOMPARE(back.entries[static_cast<size_t>(row)].name, f.names()[row]);

    // With one channel marked, the favourites export holds exactly that one entry.
    f.commands()->setFavoriteAt(f.rowOf(QStringLiteral("Delta News")), true);
    const QString favourites = f.data.path(QStringLiteral("favourites.m3u"));
    QVERIFY(exportPlaylistFile(*f.form, favourites, true));
    back = readPlaylistFile(favourites);
    QCOMPARE(back.entries.size(), size_t{1});
    QCOMPARE(back.entries[0].name, QStringLiteral("Delta News"));

    // Failed writes: the message with the system's reason; an existing file keeps its bytes
    // and nothing is left beside it.
    const QString missing = f.data.path(QStringLiteral("missing/out.m3u"));
    // A missing directory fails the export with the system's reason and creates no file.
    QVERIFY(!exportPlaylistFile(*f.form, missing, false));
    QCOMPARE(f.prompts.texts.last(), QStringLiteral("Cannot write %1: No such file or directory").arg(missing));
    QVERIFY(!QFileInfo::exists(missing));

    auto bytesOf = [](const QString& path) {
      QFile file(path);
      return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray listBytes = bytesOf(list);
    QVERIFY(listBytes.startsWith("#EXTM3U"));
    // The directory listing before the failed write proves that no temporary file is left beside
    // the list.
    const QStringList before = QDir(QFileInfo(list).path()).entryList(QDir::Files);
    bool exported = true;
    {
      // The limit is scoped to this block, so the checks below read the files without it.
      const FileSizeLimit fullDisk(4);  // the first 4 bytes go in, the rest fails
      exported = exportPlaylistFile(*f.form, list, true);
    }
    // The failed favourites export keeps the list file it would have replaced with the same bytes,
    // and adds no file to the directory.
    QVERIFY(!exported);
    QCOMPARE(f.prompts.texts.last(), QStringLiteral("Cannot write %1: File too large").arg(list));
    QCOMPARE(bytesOf(list), listBytes);
    QCOMPARE(QDir(QFileInfo(list).path()).entryList(QDir::Files), before);
  }
};

QTEST_MAIN(PlaylistCommandsTest)
#include "playlist_commands_test.moc"
