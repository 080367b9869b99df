#include "ToolsMenu.h"

#include "ClaimWindow.h"
#include "ComparisonWindow.h"
#include "ProfileVariants.h"
#include "platform/concurrent/WorkRunner.h"
#include "platform/services/Messages.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <memory>
#include <optional>

namespace velmora::claims {

namespace {

// What the loading work gives back: the profiles, and their names with
// the open corpus first.
struct LoadedProfiles
{
    std::shared_ptr<ProfileVariants> source;
    QStringList variants;
};

// The bundled profiles and the open corpus, read on the loading thread.
LoadedProfiles readProfiles(const QString &folder, const WorkControl &control)
{
    auto source = std::make_shared<ProfileVariants>();
    QStringList skipped;
    source->addBundled(&skipped, control);
    QString first;
    if (!folder.isEmpty())
        first = source->addFolder(folder);
    QStringList names = source->profileNames();
    if (names.removeAll(first) > 0)
        names.prepend(first);
    return {std::move(source), names};
}

// The profiles and the two windows, owned by the main window through a
// child object. The windows open at once; the profiles are read on a
// worker meanwhile, and the windows show that they wait for them.
class Tools : public QObject
{
public:
    Tools(QWidget *window, ToolsHooks hooks)
        : QObject(window)
        , m_window(window)
        , m_hooks(std::move(hooks))
    { }
    ~Tools() override
    {
        // Each window cancels its work and waits for it; then the loading
        // worker is cancelled and waited for (m_load).
        delete m_claim;
        delete m_comparison;
    }

    void openClaim()
    {
        loadProfiles();
        if (!m_claim)
            m_claim = new ClaimWindow(m_source, m_variants, m_window);
        m_claim->show();
        m_claim->raise();
    }

    void openComparison()
    {
        loadProfiles();
        if (!m_comparison)
            m_comparison = new ComparisonWindow(m_source, m_variants, m_hooks.showVerse, m_window);
        m_comparison->show();
        m_comparison->raise();
    }

private:
    // Starts reading the profiles unless those of the open corpus are
    // loaded or being loaded. When the open corpus has changed, the
    // windows first let go of the profiles they show, their work cancelled
    // and waited for.
    void loadProfiles()
    {
        const QString folder = m_hooks.corpusFolder ? m_hooks.corpusFolder() : QString();
        if (m_wanted && *m_wanted == folder)
            return;
        m_wanted = folder;
        m_source.reset();
        m_variants.clear();
        if (m_claim)
            m_claim->showLoading();
        if (m_comparison)
            m_comparison->showLoading();
        m_load.start([folder](const WorkControl &control) { return readProfiles(folder, control); },
                     [this](WorkOutcome<LoadedProfiles> outcome) { loaded(std::move(outcome)); });
    }

    void loaded(WorkOutcome<LoadedProfiles> outcome)
    {
        runGuarded([&] {
            LoadedProfiles profiles = outcome.take();
            m_source = std::move(profiles.source);
            m_variants = std::move(profiles.variants);
        });
        if (!m_source)
            m_wanted.reset(); // the next opening tries again
        if (m_claim)
            m_claim->setSource(m_source, m_variants);
        if (m_comparison)
            m_comparison->setSource(m_source, m_variants);
    }

    QWidget *m_window;
    ToolsHooks m_hooks;
    std::shared_ptr<ProfileVariants> m_source; // null while loading
    QStringList m_variants;
    std::optional<QString> m_wanted; // the corpus loaded or being loaded
    QPointer<ClaimWindow> m_claim;
    QPointer<ComparisonWindow> m_comparison;
    WorkRunner m_load; // last: stopped before the rest goes
};

} // namespace

void addToolsMenu(QMenuBar *bar, QWidget *window, ToolsHooks hooks)
{
    // Not deleted here: the window owns it as a child.
    auto *tools = new Tools(window, std::move(hooks));
    QMenu *menu = bar->addMenu(QCoreApplication::translate("ToolsMenu", "أدوات"));
    menu->setObjectName(QStringLiteral("ToolsMenu"));
    QAction *claim = menu->addAction(QCoreApplication::translate("ToolsMenu", "فحص ادعاء"));
    claim->setObjectName(QStringLiteral("ClaimMenuItem"));
    QAction *compare = menu->addAction(QCoreApplication::translate("ToolsMenu", "مقارنة"));
    compare->setObjectName(QStringLiteral("ComparisonMenuItem"));
    // tools is also the context object, so Qt drops the connection when it is destroyed and the
    // captured pointer is not used afterwards.
    QObject::connect(claim, &QAction::triggered, tools, [tools] { runGuarded([tools] { tools->openClaim(); }); });
    QObject::connect(compare, &QAction::triggered, tools,
                     [tools] { runGuarded([tools] { tools->openComparison(); }); });
}

} // namespace velmora::claims
