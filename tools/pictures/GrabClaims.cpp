// Pictures of the claim checker at 1366×768 on a lemma claim: the day in
// the singular, equal to 365, under uthmani, with its answer shown.

#include "GrabPicture.h"
#include "PictureTool.h"

#include "claims/ClaimWindow.h"
#include "claims/ProfileVariants.h"
#include "platform/widgets/MessageBoxHandler.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <memory>

using namespace velmora::pictures;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const std::optional<QString> started = startPictureTool(argc, argv, "claims_grab");
    if (!started)
        return 2;
    const QString &out = *started;
    velmora::MessageBoxHandler boxes;
    velmora::setMessageHandler(&boxes);

    auto source = std::make_shared<velmora::claims::ProfileVariants>();
    source->addBundled();
    QStringList variants = source->profileNames();
    variants.removeAll(QStringLiteral("uthmani"));
    variants.prepend(QStringLiteral("uthmani"));
    velmora::claims::ClaimWindow window(source, variants);
    // Without a main window to take it from, the window's direction is the
    // interface language's, as the program gives it.
    window.setLayoutDirection(velmora::interfaceDirection());
    window.resize(1366, 768);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        std::fprintf(stderr, "claim window not exposed\n");

    auto *quantity = control<QComboBox>(window, "QuantityBox");
    for (int i = 0; i < quantity->count(); ++i) {
        if (quantity->itemData(i, Qt::UserRole + 1).toInt() == static_cast<int>(velmora::claims::WordMatch::Lemma))
            quantity->setCurrentIndex(i);
    }
    control<QLineEdit>(window, "WordEdit")->setText(QString::fromUtf8("يوم"));
    choose(window, "StemNumberBox", QStringLiteral("singular"));
    choose(window, "ScopeBox", static_cast<int>(velmora::claims::ScopeKind::Whole));
    choose(window, "PropertyBox", static_cast<int>(velmora::claims::PropertyKind::Equals));
    control<QSpinBox>(window, "NumberBox")->setValue(365);
    save(window, out + QStringLiteral("claim-lemma-form.png"));
    window.checkClick(true);
    save(window, out + QStringLiteral("claim-lemma-answer.png"));
    return 0;
}
