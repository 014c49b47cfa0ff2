// What the user is told of a failure the log recorded: a record whose cause we
// know becomes our own sentence, in the user's language, of what happened and
// what to do; any other record is shown as it stands. Rule: a name or path taken
// from a record reaches the sentence through visibleName and is shown as plain
// text, never as markup.

#include <QCoreApplication>
#include <QRegularExpression>

#include <array>

#include "core/UiHelpers.h"
#include "platform/SystemErrors.h"

namespace {

// The first record of a failure as the library or the core words it, and our
// sentence for it; %1, %2 in the sentence are the names the record gives.
struct KnownRecord {
    const char* pattern;
    const char* sentence;
};

const char* const containerChangedSentence =
    QT_TRANSLATE_NOOP("QObject", "The stowbox was changed by another program since it was opened, so its files "
                                 "cannot be read from it. Open it again.");

const char* const containerMissingSentence =
    QT_TRANSLATE_NOOP("QObject", "The stowbox file is missing: it was deleted or moved after it was opened. Put it "
                                 "back, or open it where it is now.");

const std::array<KnownRecord, 9> knownRecords{{
    {R"re(^PYXA: Container \[.*\] is being changed by another program)re",
     QT_TRANSLATE_NOOP("QObject", "Another program is saving this stowbox right now, so nothing was written. Try "
                                  "again when it has finished.")},
    {R"re(^PYXA: Container \[.*\] is held open by another program that reads it)re",
     QT_TRANSLATE_NOOP("QObject", "Another program is reading this stowbox right now, so nothing was written. Save "
                                  "again once that program has closed it.")},
    {R"re(^PYXA: Container \[.*\] was changed by another program since it was opened: nothing is written)re",
     QT_TRANSLATE_NOOP("QObject", "The stowbox was changed by another program since it was opened, so nothing was "
                                  "written. Open it again before saving changes to it.")},
    {R"re(^PYXA: Container \[.*\] was changed by another program since it was opened)re", containerChangedSentence},
    {R"re(^PYXA: Container file \[.*\] is missing)re", containerMissingSentence},
    {R"re(^"(.*)" is a folder that is not empty: the file of that name is not put in its place)re",
     QT_TRANSLATE_NOOP("QObject", "%1 is a folder that is not empty, so the item of that name was not put in its "
                                  "place. Move or rename the folder, then extract again.")},
    {R"re(^"(.*)" is a staging directory an earlier extraction left behind)re",
     QT_TRANSLATE_NOOP("QObject", "%1 is a folder an earlier extraction left behind. It may hold files that "
                                  "extraction was replacing: look into it, keep what is yours, then delete it.")},
    {R"re(^The destination "(.*)" was moved while the extraction ran: what was extracted is in "(.*)"$)re",
     QT_TRANSLATE_NOOP("QObject", "Another program moved the destination %1 while the files were extracted: the "
                                  "extracted files are all in %2.")},
    {R"re(^The current file "(.*)" already exists$)re",
     QT_TRANSLATE_NOOP("QObject", "%1 is already in the stowbox, so it was not added again. Rename the file, or "
                                  "delete the stored one first.")},
}};

}  // namespace

QString containerMissingReason() { return QCoreApplication::translate("QObject", containerMissingSentence); }

QString failureReason(const QString& record, bool containerChanged) {
    // The library logs the change it found once; what fails after it fails
    // for the same reason.
    if (record.isEmpty())
        return containerChanged ? QCoreApplication::translate("QObject", containerChangedSentence) : QString();
    for (const KnownRecord& known : knownRecords) {
        const QRegularExpressionMatch match =
            QRegularExpression(QString::fromLatin1(known.pattern)).match(record);
        if (!match.hasMatch()) continue;
        QString sentence = QCoreApplication::translate("QObject", known.sentence);
        for (int capture = 1; capture <= match.lastCapturedIndex(); ++capture)
            sentence = sentence.arg(visibleName(match.captured(capture)));
        return sentence;
    }
    switch (platform::diskErrorIn(record)) {
    case platform::DiskError::ReadOnly:
        return QCoreApplication::translate("QObject", "The disk can only be read, so nothing could be written to it. "
                                                      "Choose a folder on another disk.");
    case platform::DiskError::Full:
        return QCoreApplication::translate("QObject", "The disk is full, so not everything could be written. Free "
                                                      "some space on it, or choose a folder on another disk.");
    case platform::DiskError::Denied:
        return QCoreApplication::translate("QObject", "You may not write there, so nothing could be written. Choose "
                                                      "a folder you may write to.");
    case platform::DiskError::None:
        break;
    }
    return record;
}
