#ifndef VIRELOEDITORHOST_H
#define VIRELOEDITORHOST_H

#include <QSharedPointer>

class QAction;
class QGraphicsView;
class VireloBoxFileManagerV1;
class VireloFileV1;
class VireloTexteV1;

// What the editor asks of the window that holds it. The main window implements it; the
// editor room knows no more of the main window's room than this.
class VireloEditorHost
{
public:
    virtual ~VireloEditorHost() = default;
    // The window's current module.
    virtual QSharedPointer<VireloFileV1> editorHostModule() const = 0;
    // The box file manager the editor opens and saves through.
    virtual VireloBoxFileManagerV1 *editorHostBox() const = 0;
    // The home page view (a box shown while trying a module stands over it).
    virtual QGraphicsView *editorHostHomePage() const = 0;
    // The print action and the print page's rich-text page (null where the window has none).
    virtual QAction *editorHostPrintAction() const { return nullptr; }
    virtual VireloTexteV1 *editorHostTextPage() const { return nullptr; }
};

#endif // VIRELOEDITORHOST_H
