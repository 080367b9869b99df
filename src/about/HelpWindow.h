#pragma once

#include <QDialog>
#include <QStringList>

class QTextBrowser;

namespace velmora {

// "إعانة البرنامج": a short manual of the views and of every field name.
class TFormHelp : public QDialog
{
    Q_OBJECT

public:
    // `viewCaptions`: the captions of the category list, in its order.
    explicit TFormHelp(const QStringList &viewCaptions, QWidget *parent = nullptr);

    // Shows the chapter of that anchor (ManualChapters.h) at the top,
    // once the window is laid out.
    void scrollToChapter(const QString &chapter);

    QTextBrowser *TextHelp = nullptr;
};

} // namespace velmora
