#pragma once

#include <QCoreApplication>
#include <QString>

namespace velmora {

// Where the program's message boxes go. The widgets layer installs a
// handler that shows real boxes; tests install one that records them.
class MessageHandler
{
public:
    virtual ~MessageHandler() = default;
    // A simple message box with an OK button and the application title.
    virtual void showMessage(const QString &text) = 0;
    // The application's error box: the message, an error icon, OK, the
    // application title as caption.
    virtual void showError(const QString &text) = 0;
    // The message box that ends the writing of a file: `text`, then the
    // full path of `filePath` as its detail, with a button that opens the
    // file's folder. Without that, the simple message box.
    virtual void showFileMessage(const QString &text, const QString & /*filePath*/) { showMessage(text); }
};

// Installs `handler` (not owned; nullptr restores the silent default) and
// returns the previous one.
MessageHandler *setMessageHandler(MessageHandler *handler);

void showMessage(const QString &text);
void showError(const QString &text);
void showFileMessage(const QString &text, const QString &filePath);

// The application title in Arabic, the language the program is written in.
// It names the application to the system (settings, folders), so it does
// not change with the interface language.
inline constexpr char kApplicationTitle[] = QT_TRANSLATE_NOOP("Messages",
                                                              "برنامج عرض إحصائيات حول مكونات نص القرآن الكريم");

// The application title in the interface language: the caption of every
// message and error box.
QString applicationTitle();

// What the program was doing when an allocation failed.
enum class MemoryTask { Action, LoadCorpus, Export };
// "Not enough memory to …" for `task`, in the interface language; `what`
// names the folder (LoadCorpus) or the table (Export).
QString notEnoughMemoryMessage(MemoryTask task, const QString &what = QString());

} // namespace velmora

#include "Error.h"

#include <new>

namespace velmora {

// Runs an event handler; a failure that escapes it is shown in the error
// box and goes no further, so no exception crosses Qt's event loop.
template <class Handler> void runGuarded(Handler &&handler) noexcept
{
    try {
        handler();
    } catch (const Error &error) {
        showError(error.message());
    } catch (const std::bad_alloc &) {
        // What was being built is released on the way out, so there is
        // room again for the box and for what comes next.
        showError(notEnoughMemoryMessage(MemoryTask::Action));
    } catch (const std::exception &error) {
        showError(QString::fromUtf8(error.what()));
    } catch (...) {
        showError(QCoreApplication::translate("Messages", "إخفاق غير معروف"));
    }
}

} // namespace velmora
