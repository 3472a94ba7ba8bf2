#ifndef VIRELOMEDIATHEQUEGETV1_H
#define VIRELOMEDIATHEQUEGETV1_H

#include "virelomediathequecommonv1/virelomediathequecommonv1.h"

#include <QSharedPointer>
#include <QString>
#include <QWidget>

class QLabel;
class VireloFileV1;

// Stand-in of the media-library search widget until the real one is built: it keeps the
// operations the box file manager calls and shows a short notice instead of results.
class VireloMediathequeGetV1 : public QWidget, public VireloMediathequeCommon
{
    Q_OBJECT
public:
    // source "data" or "fichiers" selects those services, anything else the media library.
    VireloMediathequeGetV1(QWidget *parent, QString source);
    ~VireloMediathequeGetV1() override;

    // The module object downloads go into.
    void vroSetFile(QSharedPointer<VireloFileV1> file);
    QSharedPointer<VireloFileV1> vroGetFile() const;
    // Searches for the text (nothing is searched yet).
    void vroSearch(QString text);
    // Empties the results (and the keyword lists when keywordsToo).
    void vroClearResults(bool keywordsToo);
    // Shows or hides the widget's own search bar.
    void vroSetSearchVisible(bool visible);
    // Hides (true) or shows the close button.
    void vroHideCloseButton(const bool &hide);
    enumMediathequeOrData vroGetServiceDistant() const { return m_service; }

public slots:
    void vroSetListView();
    void vroSetIconeView();

signals:
    // A download was dealt with: 1 opened as a module, 0 handed to the desktop, -1 not written.
    void signalMediathequeFileDownloaded(QSharedPointer<VireloFileV1> file, int code);
    void signalVroMediathequeGetCloseOrHide();

private:
    QSharedPointer<VireloFileV1> m_file;
    enumMediathequeOrData m_service;
    QLabel *m_notice = nullptr;
};

#endif // VIRELOMEDIATHEQUEGETV1_H
