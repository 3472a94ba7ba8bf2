/*
 * Shows a centred notice in place of search results while keeping the state a caller relies on:
 * the module object for downloads and the service chosen from the source text at construction. The
 * search and display operations accept their arguments and change nothing.
 */
#include "virelomediathequegetv1.h"

#include "virelofilev1/virelofilev1.h"

#include <QLabel>
#include <QVBoxLayout>

VireloMediathequeGetV1::VireloMediathequeGetV1(QWidget *parent, QString source)
    : QWidget(parent)
    , m_file(new VireloFileV1(this), &QObject::deleteLater)
    , m_service(vroMediathequeOrDataFromSource(source))
{
    setObjectName(QStringLiteral("VireloMediathequeGetV1"));
    m_file->setObjectName(QStringLiteral("depuis virelomediathequeget"));
    auto *layout = new QVBoxLayout(this);
    m_notice = new QLabel(tr("La recherche dans la médiathèque n'est pas encore disponible."), this);
    m_notice->setAlignment(Qt::AlignCenter);
    m_notice->setWordWrap(true);
    layout->addWidget(m_notice);
}

VireloMediathequeGetV1::~VireloMediathequeGetV1() = default;

void VireloMediathequeGetV1::vroSetFile(QSharedPointer<VireloFileV1> file)
{
    // A null pointer is ignored and the previous object stays. As the constructor creates one,
    // vroGetFile never returns null.
    if (file)
        m_file = file;
}

QSharedPointer<VireloFileV1> VireloMediathequeGetV1::vroGetFile() const
{
    return m_file;
}

void VireloMediathequeGetV1::vroSearch(QString text)
{
    Q_UNUSED(text)
}

void VireloMediathequeGetV1::vroClearResults(bool keywordsToo)
{
    Q_UNUSED(keywordsToo)
}

void VireloMediathequeGetV1::vroSetSearchVisible(bool visible)
{
    Q_UNUSED(visible)
}

void VireloMediathequeGetV1::vroHideCloseButton(const bool &hide)
{
    Q_UNUSED(hide)
}

void VireloMediathequeGetV1::vroSetListView()
{
}

void VireloMediathequeGetV1::vroSetIconeView()
{
}
