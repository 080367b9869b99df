/*
 * Adds a menu whose two entries open a claim window and a comparison window over one shared set of
 * profiles. A Tools object, a child of the main window, holds the profiles and creates each window
 * at first use. Both entries go through loadProfiles first, which reloads the profiles and drops
 * both windows when the open corpus folder has changed. Otherwise a window that exists gets the
 * current profile names and is raised.
 */
#include "ToolsMenu.h"

#include "ClaimWindow.h"
#include "ComparisonWindow.h"
#include "ProfileVariants.h"
#include "platform/services/Messages.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <memory>

namespace velmora::claims {

namespace {

// The profiles and the two windows, owned by the main window through a
// child object.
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
        // The windows read the profiles: they go first.
        delete m_claim;
        delete m_comparison;
    }

    void openClaim()
    {
        // Must come before the test of m_claim: loading may delete the window and leave the
        // pointer null.
        const QStringList variants = loadProfiles();
        if (!m_claim)
            m_claim = new ClaimWindow(*m_source, variants, m_window);
        else
            m_claim->setVariants(variants);
        m_claim->show();
        m_claim->raise();
    }

    void openComparison()
    {
        const QStringList variants = loadProfiles();
        if (!m_comparison)
            m_comparison = new ComparisonWindow(*m_source, variants, m_hooks.showVerse, m_window);
        else
            m_comparison->setVariants(variants);
        m_comparison->show();
        m_comparison->raise();
    }

private:
    // The bundled profiles and the open corpus, the open one first; loaded
    // again when the open corpus has changed.
    QStringList loadProfiles()
    {
        const QString folder = m_hooks.corpusFolder ? m_hooks.corpusFolder() : QString();
        if (!m_source || folder != m_loadedFolder) {
            // The windows hold a reference to the profiles, so they go before m_source is
            // replaced. Deleting a null QPointer does nothing.
            delete m_claim;
            delete m_comparison;
            m_source = std::make_unique<ProfileVariants>();
            QStringList skipped;
            // Passing a list keeps an unreadable bundled profile from stopping the others.
            m_source->addBundled(&skipped);
            if (!folder.isEmpty())
                m_first = m_source->addFolder(folder);
            // Set last, so that if addFolder throws, the next attempt with this folder loads
            // again.
            m_loadedFolder = folder;
        }
        QStringList names = m_source->profileNames();
        if (names.removeAll(m_first) > 0)
            names.prepend(m_first);
        return names;
    }

    QWidget *m_window;
    ToolsHooks m_hooks;
    std::unique_ptr<ProfileVariants> m_source;
    QString m_loadedFolder;
    QString m_first;
    // QPointer turns null when a window is destroyed elsewhere, for instance by its parent, so no
    // stale pointer is shown or deleted twice.
    QPointer<ClaimWindow> m_claim;
    QPointer<ComparisonWindow> m_comparison;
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
