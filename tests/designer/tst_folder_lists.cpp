// SPDX-License-Identifier: GPL-3.0-or-later
#include "designer/file_list.h"
#include "designer/folder_list.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

void touch(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
}

// The listed folder or file of that name, whatever its indent.
QListWidgetItem* itemNamed(const QListWidget& list, const QString& name)
{
    for (int row = 0; row < list.count(); ++row)
        if (list.item(row)->text().trimmed() == name)
            return list.item(row);
    return nullptr;
}

QStringList itemTexts(const QListWidget& list)
{
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts.append(list.item(row)->text().trimmed());
    return texts;
}

// A folder "top" with the folders "a" (holding "deep") and "B", and a file beside them.
struct Folders {
    Folders()
    {
        QDir(root.path()).mkpath("top/a/deep");
        QDir(root.path()).mkpath("top/B");
        QDir(root.path()).mkpath("top/.hidden");
        touch(path("top/file.jpg"));
    }

    QString path(const QString& relative) const { return root.filePath(relative); }

    QTemporaryDir root;
};

}

class TestFolderLists : public QObject {
    Q_OBJECT
private slots:
    void folderTakesTheListsOwnForm_data();
    void folderTakesTheListsOwnForm();
    void folderThatCannotBeShownIsRefused_data();
    void folderThatCannotBeShownIsRefused();
    void changeOnlyWhenTheFolderAlters();
    void folderListShowsTheWayDownAndTheFoldersInside();
    void openingAListedFolderMovesTheList();
    void openingAFolderThatHasGoneFails();
    void fileListMatchesJpgInAnyCase();
    void pickingAFileRunsClick();
};

void TestFolderLists::folderTakesTheListsOwnForm_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("form");
    QTest::newRow("a closing slash goes") << "top/a/" << "top/a";
    QTest::newRow("doubled slashes and dots go") << "top//a/./deep/.." << "top/a";
    QTest::newRow("a relative path goes from the list's folder") << "deep" << "top/a/deep";
    QTest::newRow("up from the list's folder") << ".." << "top";
}

void TestFolderLists::folderTakesTheListsOwnForm()
{
    // The list gives its folder in one form, however the folder was asked for.
    QFETCH(QString, typed);
    QFETCH(QString, form);
    Folders folders;
    FolderList list(nullptr, "Dir1", {0, 0, 2535, 1350});
    QVERIFY(list.setFolder(folders.path("top/a")));

    const QString asked = typed.startsWith("top") ? folders.path(typed) : typed;
    QVERIFY(list.setFolder(asked));

    QCOMPARE(list.folder(), folders.path(form));
}

void TestFolderLists::folderThatCannotBeShownIsRefused_data()
{
    QTest::addColumn<QString>("asked");
    QTest::newRow("a missing folder") << "top/missing";
    QTest::newRow("a file") << "top/file.jpg";
    QTest::newRow("the empty text") << "";
    QTest::newRow("a path with a line feed") << "top/line\nbreak";
    QTest::newRow("a path with a carriage return") << "top/line\rbreak";
}

void TestFolderLists::folderThatCannotBeShownIsRefused()
{
    // A folder that cannot be shown, or whose path would break a settings line, leaves the list as it was.
    QFETCH(QString, asked);
    Folders folders;
    QDir(folders.root.path()).mkpath("top/line\nbreak");
    QDir(folders.root.path()).mkpath("top/line\rbreak");
    FolderList list(nullptr, "Dir1", {0, 0, 2535, 1350});
    QVERIFY(list.setFolder(folders.path("top/a")));
    const QStringList shown = itemTexts(list);
    QSignalSpy changes(&list, &FolderList::Change);

    QVERIFY(!list.setFolder(asked.isEmpty() ? asked : folders.path(asked)));

    QCOMPARE(list.folder(), folders.path("top/a"));
    QCOMPARE(itemTexts(list), shown);
    QCOMPARE(changes.count(), 0);
}

void TestFolderLists::changeOnlyWhenTheFolderAlters()
{
    // The first folder and every new one run Change; the folder shown is read afresh without one.
    Folders folders;
    FolderList list(nullptr, "Dir1", {0, 0, 2535, 1350});
    QSignalSpy changes(&list, &FolderList::Change);
    // Nothing to go from yet: a relative path does not depend on the program's working folder.
    QVERIFY(!list.setFolder("top"));

    QVERIFY(list.setFolder(folders.path("top")));
    QCOMPARE(changes.count(), 1);
    QVERIFY(list.setFolder(folders.path("top/")));
    QCOMPARE(changes.count(), 1);
    QDir(folders.path("top")).mkdir("new");
    QVERIFY(list.setFolder(folders.path("top")));
    QCOMPARE(changes.count(), 1);
    QVERIFY(itemTexts(list).contains("new"));

    QVERIFY(list.setFolder(folders.path("top/B")));
    QCOMPARE(changes.count(), 2);
}

void TestFolderLists::folderListShowsTheWayDownAndTheFoldersInside()
{
    // The root and each folder down to the list's own, then the visible folders inside it, by name.
    Folders folders;
    FolderList list(nullptr, "Dir1", {0, 0, 2535, 1350});
    QVERIFY(list.setFolder(folders.path("top")));

    QStringList expected = QDir::cleanPath(folders.path("top")).split('/', Qt::SkipEmptyParts);
    expected.prepend("/");
    expected << "a" << "B";
    QCOMPARE(itemTexts(list), expected);
    QCOMPARE(list.currentItem()->text().trimmed(), QString("top"));
    // Each step down is indented further; the folders inside lie one step below the list's folder.
    const auto indent = [&list](int row) { return list.item(row)->text().indexOf(list.item(row)->text().trimmed()); };
    for (int row = 1; row < list.currentRow() + 1; ++row)
        QVERIFY(indent(row) > indent(row - 1));
    QVERIFY(indent(list.currentRow() + 1) > indent(list.currentRow()));
    QCOMPARE(indent(list.currentRow() + 2), indent(list.currentRow() + 1));
}

void TestFolderLists::openingAListedFolderMovesTheList()
{
    // A double-click on a listed folder opens it, as setting the folder does.
    Folders folders;
    FolderList list(nullptr, "Dir1", {0, 0, 2535, 1350});
    QVERIFY(list.setFolder(folders.path("top")));
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy changes(&list, &FolderList::Change);
    QListWidgetItem* inside = itemNamed(list, "a");
    QVERIFY(inside);
    list.scrollToItem(inside);

    const QPoint at = list.visualItemRect(inside).center();
    QTest::mouseDClick(list.windowHandle(), Qt::LeftButton, {}, list.viewport()->mapTo(&list, at));

    QCOMPARE(list.folder(), folders.path("top/a"));
    QCOMPARE(changes.count(), 1);
}

void TestFolderLists::openingAFolderThatHasGoneFails()
{
    // A listed folder deleted since the list was read cannot be opened: the list says so and stays.
    Folders folders;
    FolderList list(nullptr, "Dir1", {0, 0, 2535, 1350});
    QVERIFY(list.setFolder(folders.path("top")));
    QSignalSpy failures(&list, &FolderList::OpenFailed);
    QListWidgetItem* inside = itemNamed(list, "B");
    QVERIFY(inside);
    QVERIFY(QDir(folders.path("top/B")).removeRecursively());

    emit list.itemActivated(inside);

    QCOMPARE(failures.count(), 1);
    QCOMPARE(list.folder(), folders.path("top"));
}

void TestFolderLists::fileListMatchesJpgInAnyCase()
{
    // "*.jpg" matches in any letter case, and only files whose names end so.
    QTemporaryDir folder;
    for (const char* name : {"b.jpg", "A.JPG", "c.Jpg", "d.jpeg", "e.jpg.txt", "f.png", ".hidden.jpg"})
        touch(folder.filePath(name));
    QDir(folder.path()).mkdir("folder.jpg");
    FileList list(nullptr, "File1", {0, 0, 2535, 1290});

    list.setFolder(folder.path());

    QCOMPARE(itemTexts(list), QStringList({"A.JPG", "b.jpg", "c.Jpg"}));
    QCOMPARE(list.folder(), folder.path());
    QCOMPARE(list.fileName(), QString());

    list.setFolder(folder.filePath("missing"));
    QCOMPARE(list.count(), 0);
}

void TestFolderLists::pickingAFileRunsClick()
{
    // A click on a name picks it, and so does a move to another name with the arrow keys.
    QTemporaryDir folder;
    for (const char* name : {"a.jpg", "b.jpg"})
        touch(folder.filePath(name));
    FileList list(nullptr, "File1", {0, 0, 2535, 1290});
    list.setFolder(folder.path());
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy clicks(&list, &FileList::Click);

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(list.fileName(), QString("a.jpg"));

    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(clicks.count(), 2);
    QCOMPARE(list.fileName(), QString("b.jpg"));

    // At the last name the arrow moves nowhere and picks nothing again.
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(clicks.count(), 2);
}

QTEST_MAIN(TestFolderLists)
#include "tst_folder_lists.moc"
