// SPDX-FileCopyrightText: 2026 The Korvanto developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "support/CaseName.h"
#include "support/WindowFixture.h"
#include "ui/picture/PictureExport.h"
#include "ui/picture/PictureMenu.h"
#include "ui/picture/SaveTarget.h"
#include "ui/settings/QtText.h"

namespace korvanto {
namespace {

using Verdict = SaveTarget::Verdict;

// What stands at a path, as lstat and stat tell it.
struct Kind {
    mode_t own = 0;     // 0: nothing there
    mode_t target = 0;  // where a link leads; 0: nowhere
    friend bool operator==(const Kind&, const Kind&) = default;
};

Kind KindOf(const QString& path) {
    Kind kind;
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) == 0) {
        kind.own = status.st_mode & S_IFMT;
    }
    if (::stat(QFile::encodeName(path).constData(), &status) == 0) {
        kind.target = status.st_mode & S_IFMT;
    }
    return kind;
}

bool IsPng(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(8) == QByteArray("\x89PNG\r\n\x1a\n", 8);
}

class SaveTargetFixture : public testing::WindowFixture {
  protected:
    SaveTargetFixture() : exporter(form->pictureLog(), form->surface()) {}

    QString In(const QString& name) const { return folder.filePath(name); }

    // Something of each kind in the folder, and outside it.
    void MakeTargets() {
        QFile file(In("plain.png"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.write("kept") == 4);
        file.close();
        QFile outside(elsewhere.filePath("outside.png"));
        ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
        outside.close();
        ASSERT_TRUE(QDir(folder.path()).mkdir("folder.png"));
        ASSERT_EQ(::mkfifo(QFile::encodeName(In("fifo.png")).constData(), 0600), 0);
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(socket, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray socketPath = QFile::encodeName(In("socket.png"));
        ASSERT_LT(socketPath.size(), static_cast<qsizetype>(sizeof(address.sun_path)));
        std::memcpy(address.sun_path, socketPath.constData(), socketPath.size());
        ASSERT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        ::close(socket);
        const auto link = [this](const QString& target, const QString& name) {
            ASSERT_TRUE(QFile::link(target, In(name))) << name.toStdString();
        };
        link(In("plain.png"), "link-to-file.png");
        link(elsewhere.filePath("outside.png"), "link-outside.png");
        link(elsewhere.filePath("nothing.png"), "dangling.png");
        link(In("folder.png"), "link-to-folder.png");
        link(QStringLiteral("/dev/null"), "link-to-device.png");
        link(In("loop-b.png"), "loop-a.png");
        link(In("loop-a.png"), "loop-b.png");
    }

    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    PictureExport exporter;
};

struct TargetCase {
    const char* name;
    QString path;  // in the folder unless absolute
    Verdict verdict;
    const char* said;  // a part of the message, in Japanese

    friend void PrintTo(const TargetCase& c, std::ostream* out) { *out << c.name; }
};

class SaveTargetTest : public SaveTargetFixture,
                       public ::testing::WithParamInterface<TargetCase> {};

// The verdict and its message; then a save (as after a "yes" to a question) writes where the
// path leads, and a refused one leaves everything as it was.
TEST_P(SaveTargetTest, OnlyARegularFileIsReplacedAndALinkIsAskedAbout) {
    const TargetCase& c = GetParam();
    MakeTargets();
    const QString path = QDir::isAbsolutePath(c.path) ? c.path : In(c.path);
    const Kind before = KindOf(path);

    const SaveTarget target = JudgeSaveTarget(path);
    EXPECT_EQ(target.verdict, c.verdict);
    EXPECT_TRUE(target.message.contains(QString::fromUtf8(c.said))) << target.message.toStdString();
    const SaveTarget english = JudgeSaveTarget(path, *Language::OfCode("en"));
    EXPECT_EQ(english.verdict, c.verdict);
    EXPECT_EQ(english.message.isEmpty(), target.message.isEmpty());
    EXPECT_NE(english.message, target.message.isEmpty() ? QStringLiteral("-") : target.message);

    const QString problem = exporter.Save(path, PictureExport::Format::Png);
    if (c.verdict == Verdict::Refuse) {
        EXPECT_EQ(problem, target.message);
        EXPECT_EQ(KindOf(path), before) << "the target is left as it was";
        EXPECT_FALSE(IsPng(In("plain.png")));
    } else {
        EXPECT_EQ(problem, QString());
        EXPECT_TRUE(IsPng(path)) << "read where the path leads";
        if (before.own == S_IFLNK) {
            EXPECT_EQ(KindOf(path), (Kind{S_IFLNK, S_IFREG})) << "the link stays a link";
        }
    }
    EXPECT_EQ(KindOf(QStringLiteral("/dev/null")), (Kind{S_IFCHR, S_IFCHR}));
    EXPECT_EQ(KindOf(QStringLiteral("/dev/full")), (Kind{S_IFCHR, S_IFCHR}));
}

INSTANTIATE_TEST_SUITE_P(
    Targets, SaveTargetTest,
    ::testing::Values(
        TargetCase{"a new name", "new.png", Verdict::Write, ""},
        TargetCase{"a regular file", "plain.png", Verdict::Write, ""},
        TargetCase{"a device", "/dev/null", Verdict::Refuse, "ファイルではなく"},
        TargetCase{"a device that is full", "/dev/full", Verdict::Refuse, "ファイルではなく"},
        TargetCase{"a pipe", "fifo.png", Verdict::Refuse, "ファイルではなく"},
        TargetCase{"a socket", "socket.png", Verdict::Refuse, "ファイルではなく"},
        TargetCase{"a folder", "folder.png", Verdict::Refuse, "同じ名前のフォルダーがあります"},
        TargetCase{"a link to a folder", "link-to-folder.png", Verdict::Refuse,
                   "同じ名前のフォルダーがあります"},
        TargetCase{"a link to a device", "link-to-device.png", Verdict::Refuse, "ファイルではなく"},
        TargetCase{"a loop of links", "loop-a.png", Verdict::Refuse, "書き込めません"},
        TargetCase{"a link to a file", "link-to-file.png", Verdict::AskFirst,
                   "plain.png」へのシンボリックリンクです"},
        TargetCase{"a link to a file elsewhere", "link-outside.png", Verdict::AskFirst,
                   "outside.png」へのシンボリックリンクです"},
        TargetCase{"a dangling link", "dangling.png", Verdict::AskFirst, "リンク先はありません"}),
    testing::ByCaseName());

// The files outside the folder are named only once the fixture has its folders.
TEST_F(SaveTargetFixture, ALinkOutsideTheFolderWritesWhereItPointsOnlyThen) {
    MakeTargets();
    ASSERT_EQ(exporter.Save(In("link-outside.png"), PictureExport::Format::Png), QString());
    EXPECT_TRUE(IsPng(elsewhere.filePath("outside.png")));
    ASSERT_EQ(exporter.Save(In("dangling.png"), PictureExport::Format::Png), QString());
    EXPECT_TRUE(IsPng(elsewhere.filePath("nothing.png")));
    EXPECT_TRUE(
        JudgeSaveTarget(In("dangling.png")).message.contains(elsewhere.filePath("nothing.png")));
}

// Root may write anywhere by the folder's modes, and /proc still refuses: "no such file".
TEST_F(SaveTargetFixture, AFolderThatTakesNoFilesSaysSoNotThatItIsMissing) {
    const TextId cause =
        ::geteuid() == 0 ? TextId::CauseFolderTakesNoFiles : TextId::CauseNotPermitted;
    for (const Language language : {Language::Default(), *Language::OfCode("en")}) {
        exporter.setLanguage(language);
        const QString problem =
            exporter.Save(QStringLiteral("/proc/korvanto.png"), PictureExport::Format::Png);
        EXPECT_TRUE(problem.contains(QtText(language, cause))) << problem.toStdString();
        EXPECT_FALSE(problem.contains(QtText(language, TextId::CauseNoFolder)));
    }
}

// The menu's save asks before going through a link, and writes nothing unless told yes.
class SaveQuestionTest : public SaveTargetFixture {
  protected:
    // Saves to `path` through the menu's dialog, answering the message boxes that come with
    // `answers` in turn; returns their texts.
    QStringList SaveThroughMenu(const QString& path,
                                std::vector<QMessageBox::StandardButton> answers) {
        QStringList said;
        // Each dialog and each message box is answered once, by the object (while it lives: a
        // new one may take a gone one's address): a second accept queued while the first still
        // runs would bring up Qt's question again.
        std::vector<QPointer<QObject>> answered;
        const auto wasAnswered = [&answered](QObject* object) {
            return std::any_of(answered.begin(), answered.end(),
                               [object](const QPointer<QObject>& p) { return p == object; });
        };
        QTimer timer;
        timer.setInterval(10);
        int ticks = 0;
        // Each answer is queued: the dialogs run loops of their own inside it, where this timer
        // would not fire again.
        QObject::connect(&timer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            // A minute for a busy machine; then every dialog still coming is turned away, so a
            // failure never leaves the test waiting on one.
            if (++ticks > 6000) {
                if (ticks == 6001) {
                    ADD_FAILURE() << "a dialog is still open";
                }
                if (modal != nullptr) {
                    QMetaObject::invokeMethod(modal, "reject", Qt::QueuedConnection);
                }
            } else if (modal == nullptr || wasAnswered(modal)) {
                return;
            } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                // Typed as a learner types it: selectFile() waits for the folder to be read.
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                ASSERT_NE(name, nullptr);
                answered.emplace_back(dialog);
                name->setText(path);
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                answered.emplace_back(box);
                said << box->text();
                QAbstractButton* button = answers.empty() ? nullptr : box->button(answers.front());
                if (button == nullptr) {
                    ADD_FAILURE() << "no answer for " << box->text().toStdString();
                    QMetaObject::invokeMethod(box, "reject", Qt::QueuedConnection);
                } else {
                    answers.erase(answers.begin());
                    QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
                }
            }
        });
        timer.start();
        for (QAction* action : form->pictureMenu()->menu()->actions()) {
            if (action->text() == QtText(form->language(), TextId::MenuSave)) {
                action->trigger();
            }
        }
        return said;
    }
};

TEST_F(SaveQuestionTest, ADanglingLinkIsFollowedOnlyAfterAYes) {
    MakeTargets();
    const QString question = JudgeSaveTarget(In("dangling.png")).message;
    EXPECT_EQ(SaveThroughMenu(In("dangling.png"), {QMessageBox::No}), QStringList{question});
    EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath("nothing.png")));

    EXPECT_EQ(SaveThroughMenu(In("dangling.png"), {QMessageBox::Yes}), QStringList{question});
    EXPECT_TRUE(IsPng(elsewhere.filePath("nothing.png")));
    EXPECT_EQ(KindOf(In("dangling.png")), (Kind{S_IFLNK, S_IFREG}));
}

// The file dialog asks whether to replace what is there; the refusal follows, with no question
// of the program's own.
TEST_F(SaveQuestionTest, ALinkToADeviceIsRefusedAfterTheReplaceQuestion) {
    MakeTargets();
    const QStringList said =
        SaveThroughMenu(In("link-to-device.png"), {QMessageBox::Yes, QMessageBox::Ok});
    ASSERT_EQ(said.size(), 2) << said.join(" | ").toStdString();
    EXPECT_EQ(said[1], JudgeSaveTarget(In("link-to-device.png")).message);
    EXPECT_EQ(KindOf(In("link-to-device.png")), (Kind{S_IFLNK, S_IFCHR}));
    EXPECT_EQ(KindOf(QStringLiteral("/dev/null")), (Kind{S_IFCHR, S_IFCHR}));
}

}  // namespace
}  // namespace korvanto
