#pragma once

#include <QWidget>

class QEventLoop;

namespace velmora {

// A top-level window created once and shown modally any number of times:
// ShowModal() returns once the window is hidden; closing it only hides it,
// so its contents stay for the next showing.
class ModalWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ModalWindow(QWidget *parent = nullptr);

    // Shows the window application-modal and returns once it is hidden.
    void ShowModal();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    QEventLoop *m_modalLoop = nullptr;
};

} // namespace velmora
