#include "vireloloadinganimationv1.h"

#include <QEvent>
#include <QGraphicsColorizeEffect>
#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

namespace {

QGraphicsColorizeEffect *newTint(QObject *parent)
{
    auto *tint = new QGraphicsColorizeEffect(parent);
    tint->setColor(QColor(QStringLiteral("gray")));
    return tint;
}

} // namespace

VireloLoadingAnimationV1::VireloLoadingAnimationV1()
    : QWidget(nullptr)
{
    m_movie = new QMovie(QStringLiteral(":/data/anim2"), QByteArray(), this);
    m_tint = newTint(this);

    // Show the first picture even before the animation runs.
    m_movie->jumpToNextFrame();
    m_movie->jumpToFrame(0);

    m_pictureLabel = new QLabel(this, Qt::FramelessWindowHint);
    m_pictureLabel->setObjectName(QStringLiteral("vroLoadingAnimationPicture"));
    m_pictureLabel->setMovie(m_movie);
    m_pictureLabel->setAlignment(Qt::AlignCenter);
    m_pictureLabel->setAutoFillBackground(true);
    m_pictureLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pictureLabel->setBackgroundRole(QPalette::NoRole);

    m_captionLabel = new QLabel(this, Qt::FramelessWindowHint);
    m_captionLabel->setObjectName(QStringLiteral("vroLoadingAnimationCaption"));
    m_captionLabel->setStyleSheet(QStringLiteral("font: bold 20px; color : black"));
    m_captionLabel->setBackgroundRole(QPalette::NoRole);
    m_captionLabel->setAlignment(Qt::AlignCenter);

    m_layout = new QVBoxLayout(this);
    m_layout->addWidget(m_pictureLabel);
    m_layout->addWidget(m_captionLabel);
    m_layout->setAlignment(Qt::AlignCenter);

    adjustSize();
    hide();
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
}

VireloLoadingAnimationV1::~VireloLoadingAnimationV1()
{
    // Destroyed with a covered widget: never hand this overlay out again.
    if (_singleton == this)
        _singleton = nullptr;
    if (m_movie)
        m_movie->deleteLater();
    if (m_pictureLabel)
        m_pictureLabel->deleteLater();
    if (m_tint)
        m_tint->deleteLater();
    m_captionLabel->deleteLater();
}

void VireloLoadingAnimationV1::start(QWidget *widget, QString caption)
{
    if (!widget)
        return;
    m_covered = widget;
    widget->installEventFilter(this);

    // The tint dies with the widget it was installed on (or when that widget gets another
    // effect): make a new one rather than use a destroyed one.
    if (!m_tint)
        m_tint = newTint(this);
    widget->setEnabled(false);
    widget->setGraphicsEffect(m_tint);
    m_tint->setEnabled(true);
    widget->repaint();

    setParent(widget);

    if (!caption.isEmpty()) {
        m_caption = caption;
        m_captionLabel->setText(m_caption);
        adjustSize();
    }

    centre();

    if (m_movie && m_movie->state() != QMovie::Running)
        m_movie->start();
    // Changing parent hides the overlay, also while the animation already runs over
    // another widget: show it over this one in every case.
    show();

    update();
    repaint();
}

void VireloLoadingAnimationV1::stop(QWidget *widget)
{
    if (!widget)
        return;
    widget->setEnabled(true);
    if (m_movie && m_movie->state() == QMovie::Running)
        m_movie->stop();
    // Hidden even when no animation could run (a picture that failed to load), so that
    // the caption does not stay behind.
    hide();
    if (QGraphicsEffect *effect = widget->graphicsEffect())
        effect->setEnabled(false);
}

void VireloLoadingAnimationV1::centre()
{
    if (!m_covered)
        return;
    move(m_covered->width() / 2 - width() / 2, m_covered->height() / 2 - height() / 2);
}

bool VireloLoadingAnimationV1::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched)
    if (event->type() == QEvent::Resize)
        centre();
    return false;
}
