// SPDX-License-Identifier: GPL-3.0-or-later
// The file utilities' dialogs, driven from the keyboard on temporary folder trees: what
// they do, what they refuse, that Return never answers a destructive question with Yes,
// and that a failure loses nothing; the file operations behind them called directly where
// a dialog would ask first.

#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QCompleter>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include "Contrast.h"
#include "UtilityFixture.h"
#include "files/FileOperations.h"
#include "platform/dialogs/CopyFilesDialog.h"
#include "platform/dialogs/DirectoryDialog.h"
#include "platform/dialogs/FilePicker.h"
#include "platform/dialogs/FreeSpaceDialog.h"
#include "platform/dialogs/KillFilesDialog.h"
#include "platform/dialogs/MakeFolderDialog.h"
#include "platform/dialogs/RenameFileDialog.h"
#include "platform/qt/Announcer.h"

using namespace quorvel;
using namespace quorvel::testing;

// Works each dialog as a user would: it is shown over a fresh temporary tree, files are chosen, a
// path or name is typed and Return is pressed. The outcome is then read from the dialog and from
// the disk: a job done closes it as Accepted, while a refusal leaves it visible with a failure
// text. Where a question box is expected, its answer is arranged before the Return that brings it
// up, because the key press does not come back until the box is closed. Tests that need a second
// volume mount a small one and are skipped where that is not possible.
class UtilityDialogsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void copyTakesTheChosenFilesIntoTheTargetFolder();
    void anExistingNameIsReplacedOnlyOnYes_data();
    void anExistingNameIsReplacedOnlyOnYes();
    void refusesToCopyAFileOntoItself();
    void fullVolumeLeavesNoPartialCopyAndMovesAcrossVolumes();
    void copiesKeepTheirModificationTime_data();
    void copiesKeepTheirModificationTime();
    void aMoveAcrossVolumesReplacesOnlyWhenAsked_data();
    void aMoveAcrossVolumesReplacesOnlyWhenAsked();
    void killMovesTheChosenFilesToTheTrash_data();
    void killMovesTheChosenFilesToTheTrash();
    void killOnAVolumeWithoutTrashDeletesForGoodOnlyOnYes_data();
    void killOnAVolumeWithoutTrashDeletesForGoodOnlyOnYes();
    void killOnAnotherVolumeSaysWhereTheFilesGo();
    void renameRefuses_data();
    void renameRefuses();
    void renameRenamesInItsFolder();
    void makeFolder_data();
    void makeFolder();
    void readOnlyFolderFailuresShowTheReason();
    void directoryTakesAFolderTypedOrRefusesIt();
    void enterWithTheCompletionListOpenDoesTheJob();
    void theCompletionTakenIsTheOneShown_data();
    void theCompletionTakenIsTheOneShown();
    void directoryTreeOpensAtTheStartDirectory();
    void freeSpaceOffersTheGivenVolume();
    void aFailureIsNamedByItsTextSaidAndReadable();
};

void UtilityDialogsTest::copyTakesTheChosenFilesIntoTheTargetFolder() {
    Tree tree;
    tree.write("recipes/c.txt", "gamma");
    CopyFilesDialog dialog(tree.path("recipes/"));
    QVERIFY(showActive(dialog));
    // The file list has the focus from the start, so files can be chosen without tabbing to it.
    QCOMPARE(dialog.focusWidget(), dialog.picker()->fileList());
    chooseFiles(dialog.picker()->fileList(), {"b.txt", "c.txt"});
    typeInto(dialog, 'T', tree.path("other"));
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(tree.entries("other"), (QStringList{"a.txt", "b.txt", "c.txt"}));
    QCOMPARE(tree.read("other/b.txt"), "beta");
    QCOMPARE(tree.read("other/c.txt"), "gamma");
    // The file already in the target folder was not chosen and must stay as it was.
    QCOMPARE(tree.read("other/a.txt"), "old");
    // A copy leaves its sources in place.
    QCOMPARE(tree.entries("recipes"), (QStringList{"a.txt", "b.txt", "c.txt", "sub"}));
}

void UtilityDialogsTest::anExistingNameIsReplacedOnlyOnYes_data() {
    QTest::addColumn<bool>("move");
    // An int, so that PressReturn can stand beside the button values as one more way to answer.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QByteArray>("target");  // other/a.txt afterwards
    QTest::addColumn<QByteArray>("source");  // recipes/a.txt afterwards
    QTest::addColumn<bool>("goesOn");        // b.txt, chosen after a.txt, is copied or moved
    const int yes = QMessageBox::Yes, no = QMessageBox::No, cancel = QMessageBox::Cancel;
    // "<missing>" is what Tree::read gives for a file that is not there, so one column covers both
    // content and absence.
    const QByteArray alpha("alpha"), old("old"), missing("<missing>");
    QTest::newRow("copy, yes") << false << yes << alpha << alpha << true;
    QTest::newRow("copy, no keeps both") << false << no << old << alpha << true;
    // Cancel differs from No in what follows: No skips a.txt and goes on to b.txt, Cancel ends the
    // job with b.txt untouched.
    QTest::newRow("copy, cancel stops") << false << cancel << old << alpha << false;
    // A move that replaces ends with the new content in the target and no source.
    QTest::newRow("move, yes") << true << yes << alpha << missing << true;
    QTest::newRow("move, no keeps both") << true << no << old << alpha << true;
    QTest::newRow("move, cancel keeps both and stops") << true << cancel << old << alpha << false;
    // Enter alone must not replace anything.
    QTest::newRow("copy, Return keeps both") << false << PressReturn << old << alpha << true;
    QTest::newRow("move, Return keeps both") << true << PressReturn << old << alpha << true;
}

// a.txt exists in the target folder and b.txt does not: the answer for a.txt decides it,
// and Cancel leaves b.txt where it is too.
void UtilityDialogsTest::anExistingNameIsReplacedOnlyOnYes() {
    QFETCH(bool, move);
    QFETCH(int, answer);
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, source);
    QFETCH(bool, goesOn);
    Tree tree;
    CopyFilesDialog dialog(tree.path("recipes"));
    QVERIFY(showActive(dialog));
    chooseFiles(dialog.picker()->fileList(), {"a.txt", "b.txt"});
    if (move) QTest::keyClick(&dialog, Qt::Key_M, Qt::AltModifier);
    QTRY_COMPARE(dialog.moveChoice()->isChecked(), move);  // a mnemonic clicks a moment later
    // A relative target is taken from the dialog's start folder, so "../other" from recipes is the
    // tree's other folder.
    typeInto(dialog, 'T', "../other");
    Asked asked;
    // Has to come before the Return: the box opens inside that key press, and nothing after it
    // runs until the box is answered.
    answerNextBox(answer, &asked);
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);

    QVERIFY2(asked.text.startsWith("a.txt already exists in " + tree.path("other/")),
             qPrintable(asked.text));
    // No is the default button, which is why the Return rows expect the same result as the No
    // rows.
    QCOMPARE(asked.byDefault, QMessageBox::No);
    QCOMPARE(tree.read("other/a.txt"), target);
    QCOMPARE(tree.read("recipes/a.txt"), source);
    QCOMPARE(tree.read("other/b.txt"), goesOn ? QByteArray("beta") : QByteArray("<missing>"));
    // b.txt leaves its folder only when the job went on and was a move; a copy, or a job stopped
    // by Cancel, keeps it.
    QCOMPARE(tree.read("recipes/b.txt"), goesOn && move ? QByteArray("<missing>") : "beta");
    // No temporary file left behind.
    QCOMPARE(tree.entries("other"),
             goesOn ? QStringList({"a.txt", "b.txt"}) : QStringList{"a.txt"});
}

void UtilityDialogsTest::refusesToCopyAFileOntoItself() {
    Tree tree;
    CopyFilesDialog dialog(tree.path("recipes"));
    QVERIFY(showActive(dialog));
    chooseFiles(dialog.picker()->fileList(), {"a.txt"});
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);  // the target is the same folder
    QVERIFY(dialog.isVisible());
    QCOMPARE(failureOf(dialog), "a.txt: it cannot go onto itself");
    // The content is checked as well, since opening a file as its own target could empty it.
    QCOMPARE(tree.read("recipes/a.txt"), "alpha");
}

void UtilityDialogsTest::fullVolumeLeavesNoPartialCopyAndMovesAcrossVolumes() {
    Tree tree;
    SmallVolume small(tree.path("small"));
    if (!small.mounted) QSKIP("cannot mount a small file system here (needs root)");
    // 64 KiB is meant to be more than the small volume can hold, so that writing fails partway.
    tree.write("recipes/big.bin", QByteArray(64 * 1024, 'x'));
    {
        CopyFilesDialog dialog(tree.path("recipes"));
        QVERIFY(showActive(dialog));
        chooseFiles(dialog.picker()->fileList(), {"big.bin"});
        // A move between volumes is a copy followed by a removal of the source, so a failed copy
        // must stop before the removal.
        QTest::keyClick(&dialog, Qt::Key_M, Qt::AltModifier);
        QTRY_VERIFY(dialog.moveChoice()->isChecked());
        typeInto(dialog, 'T', small.path);
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QVERIFY2(failureOf(dialog).startsWith("big.bin: "), qPrintable(failureOf(dialog)));
        // The reason is the system's own wording, so only the word "space" is looked for.
        QVERIFY2(failureOf(dialog).contains("space", Qt::CaseInsensitive),
                 qPrintable(failureOf(dialog)));
    }
    // What had been written before the volume filled up must be gone again.
    QCOMPARE(tree.entries("small"), QStringList());
    QCOMPARE(tree.read("recipes/big.bin").size(), 64 * 1024);  // the move kept its source

    // The same move with a file of 4 bytes goes through, which shows that the size, not the change
    // of volume, stopped the first one.
    CopyFilesDialog dialog(tree.path("recipes"));
    QVERIFY(showActive(dialog));
    chooseFiles(dialog.picker()->fileList(), {"b.txt"});
    QTest::keyClick(&dialog, Qt::Key_M, Qt::AltModifier);
    QTRY_VERIFY(dialog.moveChoice()->isChecked());
    typeInto(dialog, 'T', small.path);
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    QCOMPARE(failureOf(dialog), QString());
    QCOMPARE(tree.read("small/b.txt"), "beta");
    // Once the copy is complete the source is removed.
    QCOMPARE(tree.read("recipes/b.txt"), "<missing>");
}

void UtilityDialogsTest::copiesKeepTheirModificationTime_data() {
    QTest::addColumn<bool>("acrossVolumes");  // a move onto the small volume; else a copy
    QTest::newRow("copy") << false;
    QTest::newRow("move across volumes") << true;
}

void UtilityDialogsTest::copiesKeepTheirModificationTime() {
    QFETCH(bool, acrossVolumes);
    Tree tree;
    SmallVolume small(tree.path("small"));
    // The copy row needs no second volume, so it runs even where mounting fails.
    if (acrossVolumes && !small.mounted)
        QSKIP("cannot mount a small file system here (needs root): no second volume to move to");
    // A moment far in the past, so a copy stamped with the current time cannot match it. It has no
    // fraction of a second that a file system might drop.
    const QDateTime written(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    {
        QFile source(tree.path("recipes/a.txt"));
        QVERIFY(source.open(QIODevice::ReadWrite));
        QVERIFY(source.setFileTime(written, QFileDevice::FileModificationTime));
    }
    // Neither target name exists yet, so the calls below can pass false for replacing.
    const QString target = tree.path(acrossVolumes ? "small/a.txt" : "other/c.txt");
    const Outcome done = acrossVolumes ? moveFile(tree.path("recipes/a.txt"), target, false)
                                       : copyFile(tree.path("recipes/a.txt"), target, false);
    QVERIFY2(done, qPrintable(done.words()));
    QCOMPARE(tree.read(acrossVolumes ? "small/a.txt" : "other/c.txt"), "alpha");
    // Compared in UTC, so the time zone of the machine does not matter.
    QCOMPARE(QFileInfo(target).lastModified().toUTC(), written);
}

// The dialog asks before it moves onto an existing name; the move itself must not replace
// one unless told, also where it is a copy and a removal.
void UtilityDialogsTest::aMoveAcrossVolumesReplacesOnlyWhenAsked_data() {
    QTest::addColumn<bool>("replace");
    // The words of the Outcome; empty means that the move succeeded.
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("source");
    QTest::newRow("not asked to replace")
        << false << QString("File exists") << QByteArray("old") << QByteArray("alpha");
    QTest::newRow("asked to replace")
        << true << QString() << QByteArray("alpha") << QByteArray("<missing>");
}

void UtilityDialogsTest::aMoveAcrossVolumesReplacesOnlyWhenAsked() {
    QFETCH(bool, replace);
    QFETCH(QString, failure);
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, source);
    Tree tree;
    SmallVolume small(tree.path("small"));
    if (!small.mounted)
        QSKIP("cannot mount a small file system here (needs root): no second volume to move to");
    tree.write("small/a.txt", "old");

    // Called directly, because the dialog would ask first and this check is about the move's own
    // refusal.
    const Outcome moved = moveFile(tree.path("recipes/a.txt"), tree.path("small/a.txt"), replace);
    QCOMPARE(moved.words(), failure);
    QCOMPARE(bool(moved), failure.isEmpty());
    // The kind of failure matters beside its words: Refused says that the target was in the way,
    // not that reading or writing went wrong.
    if (!replace) QVERIFY(moved.failure() == Failure::Refused);  // the target exists
    QCOMPARE(tree.read("small/a.txt"), target);
    QCOMPARE(tree.read("recipes/a.txt"), source);
    QCOMPARE(tree.entries("small"), QStringList{"a.txt"});  // no temporary file left behind
}

void UtilityDialogsTest::killMovesTheChosenFilesToTheTrash_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << int(QMessageBox::Yes);
    QTest::newRow("no") << int(QMessageBox::No);
}

void UtilityDialogsTest::killMovesTheChosenFilesToTheTrash() {
    QFETCH(int, answer);
    Tree tree;
    // The desktop's trash of this run lives in the tree, on the tree's volume.
    const QByteArray oldHome = qgetenv("HOME"), oldData = qgetenv("XDG_DATA_HOME");
    // Set before the dialog does its work, so the files go to a trash inside the tree and not to
    // that of the user running the test.
    qputenv("HOME", QFile::encodeName(tree.path("home")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(tree.path("home/data")));
    QDir().mkpath(tree.path("home/data"));
    KillFilesDialog dialog(tree.path("recipes"));
    QVERIFY(showActive(dialog));
    QCOMPARE(dialog.focusWidget(), dialog.picker()->fileList());
    chooseFiles(dialog.picker()->fileList(), {"a.txt", "b.txt"});
    Asked asked;
    answerNextBox(answer, &asked);
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    // Restored before the first comparison, because a failed QCOMPARE leaves the function at once
    // and would skip it.
    qputenv("HOME", oldHome);
    qputenv("XDG_DATA_HOME", oldData);

    // The question counts the files and names them, so the user sees what is about to go.
    QCOMPARE(asked.text, "Move these 2 files to the trash?\n\na.txt\nb.txt");
    if (answer == QMessageBox::Yes) {
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(tree.entries("recipes"), QStringList{"sub"});
        // The desktop trash keeps the files themselves in its "files" folder; finding the content
        // there shows that they were moved and not deleted.
        QCOMPARE(tree.read("home/data/Trash/files/a.txt"), "alpha");
        QCOMPARE(tree.read("home/data/Trash/files/b.txt"), "beta");
    } else {
        // No goes back to the dialog, where the choice can be changed.
        QVERIFY(dialog.isVisible());
        QCOMPARE(tree.entries("recipes"), (QStringList{"a.txt", "b.txt", "sub"}));
    }
}

void UtilityDialogsTest::killOnAVolumeWithoutTrashDeletesForGoodOnlyOnYes_data() {
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("answer");
    // The rest of the table turns on this list: empty when both files were deleted, both names
    // when nothing was.
    QTest::addColumn<QStringList>("left");  // in the folder afterwards
    const int yes = QMessageBox::Yes, no = QMessageBox::No;
    const QStringList both{"a.txt", "b.txt"};
    QTest::newRow("yes") << false << yes << QStringList();
    QTest::newRow("no") << false << no << both;
    // Return takes the default button, No, so the files stay.
    QTest::newRow("Return") << false << PressReturn << both;
    // The question is the same as on a writable volume; the reason shows up only when the deletion
    // is tried.
    QTest::newRow("read-only, yes: the reason") << true << yes << both;
    QTest::newRow("read-only, Return") << true << PressReturn << both;
}

void UtilityDialogsTest::killOnAVolumeWithoutTrashDeletesForGoodOnlyOnYes() {
    QFETCH(bool, readOnly);
    QFETCH(int, answer);
    QFETCH(QStringList, left);
    Tree tree;
    SmallVolume small(tree.path("small"));
    if (!small.mounted)
        QSKIP("cannot mount a small file system here (needs root): Kill without a trash untried");
    // The files and the home folder are written before the volume is made read-only further down,
    // as nothing could be added to it afterwards.
    tree.write("small/recipes/a.txt", "alpha");
    tree.write("small/recipes/b.txt", "beta");
    QDir().mkpath(tree.path("small/home"));
    QDir().mkpath(tree.path("home/data"));
    // Files have a trash on their own volume only. A read-only volume can hold none; a
    // writable one has none when it holds the home but the home's trash lies elsewhere.
    const EnvironmentFor desktop{{"HOME", readOnly ? tree.path("home") : tree.path("small/home")},
                                 {"XDG_DATA_HOME", tree.path("home/data")}};
    // Comes after the setup and before the dialog, which must meet the volume in its final state.
    if (readOnly) QVERIFY(small.makeReadOnly());
    KillFilesDialog dialog(tree.path("small/recipes"));
    QVERIFY(showActive(dialog));
    chooseFiles(dialog.picker()->fileList(), {"a.txt", "b.txt"});
    Asked asked;
    answerNextBox(answer, &asked);
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);

    QCOMPARE(asked.text,
             "Delete these 2 files for good? This volume has no trash: they cannot be brought "
             "back.\n\na.txt\nb.txt");
    // Deleting for good is shown as a warning, with No as the default, so a hasty Return destroys
    // nothing.
    QCOMPARE(asked.icon, QMessageBox::Warning);
    QCOMPARE(asked.byDefault, QMessageBox::No);
    QCOMPARE(tree.entries("small/recipes"), left);
    QCOMPARE(tree.read("small/recipes/a.txt"), left.isEmpty() ? "<missing>" : "alpha");
    // Looking for a trash must not leave an empty trash folder behind, neither on this volume nor
    // in the home.
    QCOMPARE(tree.entries("small"), (QStringList{"home", "recipes"}));  // no trash made here
    QCOMPARE(tree.entries("home/data"), QStringList());                 // nor there
    // The dialog closes only if the deletion was agreed to and could be done. In the other rows it
    // stays open.
    if (answer == QMessageBox::Yes && !readOnly) {
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    } else {
        QVERIFY(dialog.isVisible());
        // With Yes on a read-only volume there is one line for each file, so the failure of a.txt
        // does not keep b.txt from being tried. No and Return are not failures and show no text.
        QCOMPARE(failureOf(dialog), answer == QMessageBox::Yes
                                        ? QString("a.txt: Read-only file system\n"
                                                  "b.txt: Read-only file system")
                                        : QString());
    }
}

void UtilityDialogsTest::killOnAnotherVolumeSaysWhereTheFilesGo() {
    Tree tree;
    QDir().mkpath(tree.path("home/data"));
    const EnvironmentFor desktop{{"HOME", tree.path("home")},
                                 {"XDG_DATA_HOME", tree.path("home/data")}};
    // Mounted inside the tree but a volume of its own, so a file on it cannot simply be renamed
    // into the home's trash.
    SmallVolume stick(tree.path("stick"));
    if (!stick.mounted) QSKIP("cannot mount a small volume here");
    tree.write("stick/c.txt", "gamma");
    KillFilesDialog dialog(tree.path("stick"));
    QVERIFY(showActive(dialog));
    chooseFiles(dialog.picker()->fileList(), {"c.txt"});
    Asked asked;
    answerNextBox(QMessageBox::Yes, &asked);
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);

    // On a volume other than the home's, the desktop trash is a folder at the top of that volume
    // named after the user's number, for example .Trash-1000 for user 1000.
    const QString trash = tree.path("stick/.Trash-") + QString::number(getuid());
    // One file gives the singular wording, where two give "these 2 files".
    QCOMPARE(asked.text, "Move this file to the trash in " + trash +
                             "? It stays on that volume: no space is freed there until that "
                             "trash is emptied.\n\nc.txt");
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The file is still on the stick, which is why the question says that no space is freed.
    QCOMPARE(tree.read(QStringLiteral("stick/.Trash-%1/files/c.txt").arg(getuid())), "gamma");
}

void UtilityDialogsTest::renameRefuses_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("failure");
    QTest::newRow("existing name") << "b.txt"
                                   << "b.txt exists already.";
    // A folder's name is taken just as a file's is, although the list holds files only.
    QTest::newRow("existing folder") << "sub"
                                     << "sub exists already.";
    // Without this refusal "../a.txt" would be a move into the parent folder, not a new name.
    QTest::newRow("path separator") << "../a.txt"
                                    << "A name cannot hold a path separator.";
    // ".." holds no separator, so it needs a refusal of its own.
    QTest::newRow("parent") << ".."
                            << "\"..\" is not a file name.";
    QTest::newRow("empty") << ""
                           << "Type the new name.";
    QTest::newRow("unchanged") << "a.txt"
                               << "That is its name already.";
}

void UtilityDialogsTest::renameRefuses() {
    QFETCH(QString, name);
    QFETCH(QString, failure);
    Tree tree;
    RenameFileDialog dialog(tree.path("recipes"));
    QVERIFY(showActive(dialog));
    QCOMPARE(dialog.focusWidget(), dialog.picker()->fileList());
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Home);  // takes a.txt
    // Choosing a file puts its present name into the field, ready to be edited.
    QCOMPARE(dialog.nameEdit()->text(), "a.txt");
    typeInto(dialog, 'N', name);
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);

    QVERIFY(dialog.isVisible());
    // Every row is refused, and each with its own reason.
    QCOMPARE(failureOf(dialog), failure);
    QCOMPARE(tree.entries("recipes"), (QStringList{"a.txt", "b.txt", "sub"}));
    // The parent folder is listed as well, so a file that slipped out through "../" would be
    // noticed.
    QCOMPARE(tree.entries(""), (QStringList{"other", "recipes"}));
}

void UtilityDialogsTest::renameRenamesInItsFolder() {
    Tree tree;
    RenameFileDialog dialog(tree.path("recipes"));
    QVERIFY(showActive(dialog));
    // The folder sub is not in the list, so End lands on the last file.
    QTest::keyClick(dialog.focusWidget(), Qt::Key_End);  // takes b.txt
    typeInto(dialog, 'N', "soups.txt");
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(tree.entries("recipes"), (QStringList{"a.txt", "soups.txt", "sub"}));
    // The content has come along under the new name.
    QCOMPARE(tree.read("recipes/soups.txt"), "beta");
}

void UtilityDialogsTest::makeFolder_data() {
    QTest::addColumn<QString>("typed");
    // An empty value makes the test expect a refusal instead of a folder.
    QTest::addColumn<QString>("made");  // relative to the tree; empty when refused
    QTest::newRow("a name") << "Desserts"
                            << "recipes/Desserts";
    // Blanks around the name are trimmed, so "  Soups  " makes Soups.
    QTest::newRow("blanks around") << "  Soups  "
                                   << "recipes/Soups";
    // Folders missing on the way are made too: here Cakes, and Tarts inside it.
    QTest::newRow("with parents") << "Cakes/Tarts"
                                  << "recipes/Cakes/Tarts";
    // The tree's path is not known until the test runs, so "<tree>" holds its place and is
    // replaced just before typing.
    QTest::newRow("full path") << "<tree>/elsewhere"
                               << "elsewhere";
    QTest::newRow("an existing folder") << "sub"
                                        << "";
    // A file of that name is in the way as much as a folder is, and gets the same message.
    QTest::newRow("an existing file") << "a.txt"
                                      << "";
}

void UtilityDialogsTest::makeFolder() {
    QFETCH(QString, typed);
    QFETCH(QString, made);
    Tree tree;
    MakeFolderDialog dialog(tree.path("recipes/"));
    QVERIFY(showActive(dialog));
    QCOMPARE(dialog.focusWidget(), dialog.nameEdit());
    QTest::keyClicks(dialog.nameEdit(), QString(typed).replace("<tree>", tree.dir.path()));
    QTest::keyClick(dialog.nameEdit(), Qt::Key_Return);

    if (made.isEmpty()) {
        QVERIFY(dialog.isVisible());
        // The failure gives the full path, even though a bare name was typed.
        QCOMPARE(failureOf(dialog),
                 tree.path("recipes/") + typed + " could not be created: it exists already");
        QCOMPARE(tree.entries("recipes"), (QStringList{"a.txt", "b.txt", "sub"}));
    } else {
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(QFileInfo(tree.path(made)).isDir());
    }
}

// Permission bits count for a user who is not the folder's owner.
void UtilityDialogsTest::readOnlyFolderFailuresShowTheReason() {
    Tree tree;
    // The owner may write; group and others may read and enter but not write, which is the denial
    // the test needs.
    const auto readable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                          QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    // The empty name is the tree's own folder. A temporary folder is closed to other users at
    // first, so without this the unprivileged user could not even reach recipes.
    for (const QString& folder : {QString(), QString("recipes"), QString("other")})
        QFile::setPermissions(tree.path(folder), readable);
    const int failed = asUnprivilegedUser([&] {
        // One bit for each dialog: 1 for making a folder, 2 for renaming, 4 for moving. A result
        // of 5 would mean that the first and the last went wrong.
        int problems = 0;
        const QString denied = "Permission denied";
        {
            MakeFolderDialog make(tree.path("recipes"));
            make.show();
            QTest::keyClicks(make.nameEdit(), "Desserts");
            QTest::keyClick(make.nameEdit(), Qt::Key_Return);
            // Expects the dialog still open and the system's reason at the end of its failure
            // text.
            if (!make.isVisible() || !failureOf(make).endsWith(denied)) problems |= 1;
        }
        {
            RenameFileDialog rename(tree.path("recipes"));
            rename.show();
            QTest::keyClick(rename.picker()->fileList(), Qt::Key_Home);
            rename.nameEdit()->setText("z.txt");
            QTest::keyClick(rename.nameEdit(), Qt::Key_Return);
            if (!rename.isVisible() || !failureOf(rename).endsWith(denied)) problems |= 2;
        }
        {
            CopyFilesDialog copy(tree.path("recipes"));
            copy.show();
            chooseFiles(copy.picker()->fileList(), {"b.txt"});
            // Move is chosen, so both folders would have to be written to: other to receive the
            // file and recipes to give it up.
            copy.moveChoice()->setChecked(true);
            copy.targetEdit()->setText(tree.path("other"));
            QTest::keyClick(copy.targetEdit(), Qt::Key_Return);
            // The line must begin with the file's name. The reason may differ in case here, so it
            // is searched for without regard to case.
            if (!copy.isVisible() || !failureOf(copy).startsWith("b.txt: ") ||
                !failureOf(copy).contains(denied, Qt::CaseInsensitive))
                problems |= 4;
        }
        return problems;
    });
    // A negative number means that the checks never ran; otherwise the value is what the callable
    // returned.
    if (failed < 0) QSKIP("cannot drop to an unprivileged user here");
    QCOMPARE(failed, 0);
    // Both folders must be just as they were before the three attempts.
    QCOMPARE(tree.entries("recipes"), (QStringList{"a.txt", "b.txt", "sub"}));
    QCOMPARE(tree.entries("other"), QStringList{"a.txt"});
}

void UtilityDialogsTest::directoryTakesAFolderTypedOrRefusesIt() {
    Tree tree;
    DirectoryDialog dialog(tree.path("recipes/"));
    QVERIFY(showActive(dialog));
    QCOMPARE(dialog.focusWidget(), dialog.pathEdit());
    QTest::keyClicks(dialog.pathEdit(), "nowhere");  // replaces the selected start directory
    QTest::keyClick(dialog.pathEdit(), Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    // The failure repeats what was typed, not a path made out of it.
    QCOMPARE(failureOf(dialog), "There is no folder nowhere.");

    // The refused text is still in the field, so it is selected for the next typing to replace it.
    dialog.pathEdit()->selectAll();
    QTest::keyClicks(dialog.pathEdit(), "sub");  // relative to the start directory
    QTest::keyClick(dialog.pathEdit(), Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The chosen folder comes back as a full path with a slash at its end, whatever form was
    // typed.
    QCOMPARE(dialog.chosen(), tree.path("recipes/sub/"));
}

// The first Enter in a path field whose completion list is open runs the dialog's job, and
// the failure of the try before it is gone.
void UtilityDialogsTest::enterWithTheCompletionListOpenDoesTheJob() {
    Tree tree;
    // Hides the fixture's typeInto inside this test: it takes the field itself instead of a
    // mnemonic, and returns the popup of the field's completer.
    const auto typeInto = [](QLineEdit* field, const QString& text) {
        field->selectAll();
        QTest::keyClicks(field, text);
        return field->completer()->popup();
    };
    {
        DirectoryDialog dialog(tree.path("recipes/"));
        QVERIFY(showActive(dialog));
        QTest::keyClicks(dialog.pathEdit(), "nowhere");
        QTest::keyClick(dialog.pathEdit(), Qt::Key_Return);
        QCOMPARE(failureOf(dialog), "There is no folder nowhere.");

        QAbstractItemView* list = typeInto(dialog.pathEdit(), "su");
        QTRY_VERIFY(list->isVisible());
        // While the list is open it receives the keys and passes typed letters on to the field, so
        // "su" becomes "sub".
        QTest::keyClick(list, Qt::Key_B);
        // Sent to the list, where a real Return would arrive. A list that merely closed on it
        // would leave the dialog waiting for a second one.
        QTest::keyClick(list, Qt::Key_Return);

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.chosen(), tree.path("recipes/sub/"));
        // The text of the earlier refusal must not outlive the successful try.
        QCOMPARE(failureOf(dialog), QString());
    }
    {
        CopyFilesDialog dialog(tree.path("recipes/"));
        QVERIFY(showActive(dialog));
        chooseFiles(dialog.picker()->fileList(), {"b.txt"});
        QLineEdit* target = dialog.targetEdit();
        // A full path works as well: the last part, "oth", is what the list completes.
        QAbstractItemView* list = typeInto(target, tree.path("oth"));
        QTRY_VERIFY(list->isVisible());
        QTest::keyClick(list, Qt::Key_Down);  // takes the one entry offered: other/
        QTest::keyClick(list, Qt::Key_Return);

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(tree.read("other/b.txt"), "beta");
    }
}

void UtilityDialogsTest::theCompletionTakenIsTheOneShown_data() {
    // Picks the branch of the test below; any value not named there runs the Kill dialog.
    QTest::addColumn<QString>("dialog");
    QTest::newRow("Directory") << "directory";
    QTest::newRow("Copy's To folder") << "copy";
    QTest::newRow("Copy's To folder, the files from another folder") << "copy from sub";
    QTest::newRow("Kill's Folder") << "kill";
}

// Part of a name typed, Down to the one folder the list still offers, Enter: the folder
// taken is that one, not the first of the folder's unfiltered listing (aaa/).
void UtilityDialogsTest::theCompletionTakenIsTheOneShown() {
    QFETCH(QString, dialog);
    Tree tree;
    // aaa sorts before sub, so taking the first row of the unfiltered listing would give the wrong
    // folder and show up.
    QDir(tree.dir.path()).mkpath("recipes/aaa");
    tree.write("recipes/sub/c.txt", "gamma");
    // Unless told otherwise it types "su" and expects "sub/" to be offered.
    const auto completeAndEnter = [](QLineEdit* field, const QString& typed = "su",
                                     const QString& offered = "sub/") {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, typed);
        QAbstractItemView* list = field->completer()->popup();
        // The list opens a moment after the typing, once the folder has been read, so this waits
        // for it.
        QTRY_VERIFY(list->isVisible());
        // One row left proves that the list is filtered; with more, Down might land on another
        // folder.
        QCOMPARE(list->model()->rowCount(), 1);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(field->text(), offered);  // what the user sees before Enter
        QTest::keyClick(list, Qt::Key_Return);
    };
    if (dialog == "directory") {
        DirectoryDialog directory(tree.path("recipes/"));
        QVERIFY(showActive(directory));
        completeAndEnter(directory.pathEdit());
        QCOMPARE(directory.result(), int(QDialog::Accepted));
        QCOMPARE(directory.chosen(), tree.path("recipes/sub/"));
    } else if (dialog == "copy") {
        CopyFilesDialog copy(tree.path("recipes/"));
        QVERIFY(showActive(copy));
        chooseFiles(copy.picker()->fileList(), {"b.txt"});
        completeAndEnter(copy.targetEdit());
        QCOMPARE(copy.result(), int(QDialog::Accepted));
        QCOMPARE(tree.read("recipes/sub/b.txt"), "beta");
        // The copy must not have gone to aaa, the first entry of the full listing.
        QCOMPARE(tree.entries("recipes/aaa"), QStringList());
    } else if (dialog == "copy from sub") {
        // The To folder is completed from the start folder, and taken from there too.
        CopyFilesDialog copy(tree.path("recipes/"));
        QVERIFY(showActive(copy));
        // The files now come from sub, while the To field still works from recipes.
        copy.picker()->folderEdit()->setText("sub");
        chooseFiles(copy.picker()->fileList(), {"c.txt"});
        // aaa exists in recipes and not in sub, so completing it shows which folder the field
        // starts from.
        completeAndEnter(copy.targetEdit(), "aa", "aaa/");
        // Checked before the result, so that a failing run prints the dialog's reason.
        QCOMPARE(copy.failure(), QString());
        QCOMPARE(copy.result(), int(QDialog::Accepted));
        QCOMPARE(tree.read("recipes/aaa/c.txt"), "gamma");
    } else {
        KillFilesDialog kill(tree.path("recipes/"));
        QVERIFY(showActive(kill));
        // Enter in the Folder field opens that folder; it does not go on to kill anything.
        completeAndEnter(kill.picker()->folderEdit());
        QCOMPARE(kill.picker()->folder(), tree.path("recipes/sub/"));
        // The list now shows the one file in sub, no longer those of recipes.
        QCOMPARE(kill.picker()->fileList()->count(), 1);
        QCOMPARE(kill.picker()->fileList()->item(0)->text(), "c.txt");
    }
}

void UtilityDialogsTest::directoryTreeOpensAtTheStartDirectory() {
    Tree tree;
    QDir(tree.dir.path()).mkpath("recipes/sub/deeper");
    const QString start = tree.path("recipes/sub/deeper");
    DirectoryDialog dialog(start + '/');
    QTreeView* folders = dialog.folderTree();
    // The cast is not checked at run time, so the tree has to keep a QFileSystemModel as its
    // direct model.
    const auto model = static_cast<QFileSystemModel*>(folders->model());
    QStringList toList;  // every folder above the start: their lists come in one by one
    // Climbs until a folder is its own parent, which is true of the root. For
    // /tmp/x/recipes/sub/deeper it gathers .../sub, .../recipes, /tmp/x and /tmp.
    for (QString up = QFileInfo(start).path(); up != QFileInfo(up).path();
         up = QFileInfo(up).path())
        toList << up;
    // The loop stops before adding the root, so it is added here.
    toList << QDir::rootPath();
    QStringList listed;
    // Connected before the dialog is shown, so that no folder read while it opens is missed.
    connect(model, &QFileSystemModel::directoryLoaded, this,
            [&listed](const QString& path) { listed << path; });
    dialog.setGeometry(0, 60, 552, 340);  // as the program places it
    QVERIFY(showActive(dialog));

    QCOMPARE(model->filePath(folders->currentIndex()), start);
    // Every folder above the start has to be open, or the current row would be hidden inside a
    // closed one.
    for (QModelIndex up = folders->currentIndex().parent(); up.isValid(); up = up.parent())
        QVERIFY2(folders->isExpanded(up), qPrintable(model->filePath(up)));
    // Waits until every list above the start has arrived; on a timeout the message shows those
    // that did.
    QTRY_VERIFY2(std::all_of(toList.begin(), toList.end(),
                             [&listed](const QString& path) { return listed.contains(path); }),
                 qPrintable(listed.join(u' ')));
    // Each list that comes in adds rows above the start folder and can push it out of view, so the
    // position counts only after the last one.
    QTRY_VERIFY(folders->viewport()->rect().contains(folders->visualRect(folders->currentIndex())));
}

void UtilityDialogsTest::freeSpaceOffersTheGivenVolume() {
    const QList<VolumeRow> volumes{
        {"/", 1000, 2000}, {"/home/", 5000, 9000}, {"/media/usb/", 7, 8}};
    // The volume given is the middle one, so starting on it cannot be mistaken for starting on the
    // first or the last.
    FreeSpaceDialog dialog("Disk Free Space", volumes, "/home/");
    QVERIFY(showActive(dialog));
    QCOMPARE(dialog.focusWidget(), dialog.volumeList());
    QCOMPARE(dialog.volumeList()->currentItem()->text(0), "/home/");
    // Moving down one row shows that the answer follows the selection and is not simply the volume
    // passed in.
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Down);
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.chosen(), "/media/usb/");
}

void UtilityDialogsTest::aFailureIsNamedByItsTextSaidAndReadable() {
    Tree tree;
    MakeFolderDialog dialog(tree.path("recipes/"));
    QVERIFY(showActive(dialog));
    // The spy has to listen before Return is pressed, as the failure is announced during that key
    // press.
    QSignalSpy said(dialog.findChild<Announcer*>(), &Announcer::said);
    QTest::keyClicks(dialog.nameEdit(), QStringLiteral("sub"));
    QTest::keyClick(dialog.nameEdit(), Qt::Key_Return);
    const QString failure = tree.path("recipes/") + "sub could not be created: it exists already";
    QCOMPARE(failureOf(dialog), failure);

    auto* line = dialog.findChild<QLabel*>(QStringLiteral("makeFolderFailure"));
    QVERIFY(line && line->isVisible());
    // The accessible name has to be the message itself, so a screen reader that comes to the line
    // reads the reason and not a fixed label.
    QCOMPARE(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name), failure);
    // Said once: a second announcement would make a screen reader repeat it.
    QCOMPARE(said.size(), 1);
    QCOMPARE(said.at(0).at(0).toString(), failure);

    // The colours are taken from the picture of the dialog as drawn, so a style or palette that
    // changes them is caught.
    const testing::InkAndPaper seen =
        testing::inkAndPaper(dialog.grab().toImage(), line->geometry());
    QVERIFY(seen.ink.red() > 2 * seen.ink.green());  // still red
    // 4.5 to 1 is the least contrast the web accessibility guidelines (WCAG, level AA) ask for
    // text of normal size.
    QVERIFY2(seen.ratio() >= 4.5, qPrintable(QStringLiteral("%1 on %2, %3:1")
                                                 .arg(seen.ink.name(), seen.paper.name())
                                                 .arg(seen.ratio(), 0, 'f', 2)));
}

QTEST_MAIN(UtilityDialogsTest)
#include "tst_platform_utilitydialogs.moc"
