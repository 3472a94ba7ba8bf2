/*
 * Shows a message pop-up: a background picture in a graphics view and, embedded over it, a frame
 * stacking a title, an instruction, a sound player's bar, a free frame and the exercise's text.
 * The text setters change contents and visibility only; setDimensionsWidget() then works out every
 * width and height from the display ratio, the host and the contents. Changing the background,
 * showing or hiding the exercise's text, or a change in the player bar's visibility on showing
 * runs that pass, and relayout() asks for it directly. While m_hideOnClick is set, a key or mouse
 * release hides the pop-up, unless the click lands on an enabled button.
 */
#include "vireloexercicewidgetmessagev1.h"
#include "ui_vireloexercicewidgetmessagev1.h"
#include "vireloexercicepicturesv1.h"

#include "vireloplainpngv1/vireloplainpngv1.h"
#include "vireloprogramvaluesv1/vireloprogramvaluesv1.h"
#include "virelomultimediav1/virelocontrolaudiov1.h"
#include "virelomultimediav1/virelomultimediav1.h"
#include "vireloexercicedimensionsv1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScroller>
#include <QSettings>
#include <QSpacerItem>
#include <QTextDocument>
#include <QImage>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char kConfiguration[] = ":/vireloexercicev1/conf/vireloexercicev1.conf";
const char kSeparation[] = ":/vireloexercicev1/fonds/traitseparation";
const char kTransparent[] = "background-color: transparent;";

float displayRatio()
{
    return VireloProgramValuesV1::vroDisplayRatio();
}

// Instructions come from the module as rich text: their pictures are the program's own
// (resources) or written into the text itself, never a file the text names elsewhere on
// the computer.
class TexteSansFichiersExterieurs : public QTextEdit
{
public:
    using QTextEdit::QTextEdit;

    // Sorts each name by its scheme: "qrc", "data" and paths beginning with ':' are served,
    // anything else, such as a "file" URL or a plain relative path, gets a harmless substitute.
    QVariant loadResource(int type, const QUrl &name) override
    {
        const QString scheme = name.scheme();
        const bool interne = scheme == QLatin1String("qrc") || scheme == QLatin1String("data")
                || (scheme.isEmpty() && name.path().startsWith(QLatin1Char(':')));
        if (interne) {
            // The program's own plain pictures without Qt's reader, which tells the format of
            // a name without a suffix by asking every image plugin of the system, each loaded
            // for it; any other (a data URL's picture included) as the text edit loads it.
            const QString path = scheme == QLatin1String("qrc") ? QLatin1Char(':') + name.path() : name.path();
            // A "qrc:/a/b" name has become ":/a/b" here, the form resource paths take. A null
            // image is no failure: the name goes on to the text edit's own loading.
            if (type == QTextDocument::ImageResource) {
                const QImage plain = VireloPlainPngV1::readResource(path);
                if (!plain.isNull())
                    return QPixmap::fromImage(plain);
            }
            return QTextEdit::loadResource(type, name);
        }
        // An empty answer would let the document read the file itself: it gets a blank dot.
        if (type == QTextDocument::ImageResource) {
            QImage rien(1, 1, QImage::Format_ARGB32);
            rien.fill(Qt::transparent);
            return rien;
        }
        // For a style sheet or other non-picture resource, one space plays the part of the blank
        // dot: an answer that is not empty.
        return QByteArray(" ");
    }
};

QTextEdit *texteSansInteraction(const QString &nom, QWidget *parent)
{
    QTextEdit *texte = new TexteSansFichiersExterieurs(parent);
    texte->setObjectName(nom);
    texte->setFrameShape(QFrame::NoFrame);
    // With no selection or link handling in the text, a left-button drag is free for the scroller
    // the constructor attaches.
    texte->setTextInteractionFlags(Qt::NoTextInteraction);
    // Sized on its text, scrolled by dragging: no scroll bars to eat its width.
    texte->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    texte->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return texte;
}

} // namespace

// The content frame is made without a parent because a scene embeds only a top-level widget. C++
// initialises members in the order the class declares them, so m_frPrincipale must be declared
// before the layout, labels and text edits built on it.
VireloExerciceWidgetMessageV1::VireloExerciceWidgetMessageV1(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_VireloExerciceWidgetMessageV1)
    , m_scene(nullptr)
    , m_itemFond(new QGraphicsPixmapItem)
    , m_frPrincipale(new QFrame)
    , m_vLayout(new QVBoxLayout(m_frPrincipale))
    , m_lbTitre(new QLabel(m_frPrincipale))
    , m_lbSeparationTitre(new QLabel(m_frPrincipale))
    , m_teConsigne(texteSansInteraction(QStringLiteral("teConsigne"), m_frPrincipale))
    , m_frameLecteur(new QFrame)
    , m_lbSeparationConsigne(new QLabel(m_frPrincipale))
    , m_frameVide(new QFrame)
    , m_teTextExercice(texteSansInteraction(QStringLiteral("teTextExercice"), m_frPrincipale))
    , m_spacer(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding))
    , m_lecteur(new VireloMultiMediaV1(VireloMultiMediaV1::Sound, nullptr))
    , m_dernierRatio(displayRatio())
    , m_hideOnClick(true)
    , m_transparent(true)
    , m_hote(parent)
{
    ui->setupUi(this);
    m_scene = new QGraphicsScene(ui->gvPrincipale);
    vroFollowPageDimensions(parent, this, SLOT(setDimensionsWidget()));
    setParent(parent);
    setStyleSheet(QLatin1String(kTransparent));
    setObjectName(QStringLiteral("message"));

    ui->gvPrincipale->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui->gvPrincipale->setFrameShape(QFrame::NoFrame);
    ui->gvPrincipale->setScene(m_scene);
    ui->gvPrincipale->setSceneRect(0, 0, ui->gvPrincipale->width(), ui->gvPrincipale->height());
    ui->gvPrincipale->setStyleSheet(QLatin1String(kTransparent));
    m_scene->setObjectName(QStringLiteral("gsPrincipale"));
    m_scene->addItem(m_itemFond);
    // Keeps the picture behind the embedded content frame, which stands at the default depth of 0.
    m_itemFond->setZValue(-10);
    // A click anywhere on the pop-up, its view included, reaches the release handlers.
    ui->gvPrincipale->viewport()->installEventFilter(this);

    m_frPrincipale->setStyleSheet(QLatin1String(kTransparent));
    m_frPrincipale->setObjectName(QStringLiteral("frPrincipale"));
    m_frPrincipale->setFrameShape(QFrame::NoFrame);
    m_vLayout->setObjectName(QStringLiteral("m_vLayout"));
    m_vLayout->setSpacing(0);
    m_vLayout->setContentsMargins(0, 0, 0, 0);

    m_lbTitre->setObjectName(QStringLiteral("lbTitre"));
    m_lbTitre->setAlignment(Qt::AlignCenter);
    QFont police(QApplication::font().family(), 18, 75, false);
    m_lbTitre->setFont(police);
    m_lbTitre->setText(tr("Mon Joli Titre"));
    m_lbTitre->setTextInteractionFlags(Qt::NoTextInteraction);
    m_vLayout->addWidget(m_lbTitre);

    m_lbSeparationTitre->setObjectName(QStringLiteral("lbSeparationTitre"));
    m_lbSeparationTitre->setPixmap(VireloPlainPngV1::pixmap(QLatin1String(kSeparation)));
    m_vLayout->addWidget(m_lbSeparationTitre);

    // Dragging is the way to scroll here, the scroll bars being off; the destructor releases this
    // gesture and the one on the exercise's text.
    QScroller::grabGesture(m_teConsigne, QScroller::LeftMouseButtonGesture);
    m_vLayout->addWidget(m_teConsigne);

    m_frameLecteur->setObjectName(QStringLiteral("frameLecteur"));
    QHBoxLayout *lecteurLayout = new QHBoxLayout(m_frameLecteur);
    lecteurLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // The layout gives the player's bar to m_frameLecteur as its child. The bar therefore dies
    // with the scene's content, before m_lecteur itself is deleted.
    lecteurLayout->addWidget(m_lecteur->getControlAudio());
    m_vLayout->addWidget(m_frameLecteur);

    m_lbSeparationConsigne->setObjectName(QStringLiteral("lbSeparationConsigne"));
    m_lbSeparationConsigne->setPixmap(VireloPlainPngV1::pixmap(QLatin1String(kSeparation)));
    m_vLayout->addWidget(m_lbSeparationConsigne);

    m_frameVide->setObjectName(QStringLiteral("frameVide"));
    // The free frame needs a layout of its own: widgets placed in it then count in its size hint,
    // which setDimensionsWidget() adds to the pop-up's height.
    new QBoxLayout(QBoxLayout::LeftToRight, m_frameVide);
    m_vLayout->addWidget(m_frameVide);

    QScroller::grabGesture(m_teTextExercice, QScroller::LeftMouseButtonGesture);
    m_vLayout->addWidget(m_teTextExercice);
    m_vLayout->addItem(m_spacer);

    // Both the player's state changes and the bar's output toggle are passed on as this widget's
    // one multimedia signal, which is itself connected to slotRepaintParent(), so each of them
    // also redraws the pop-up.
    connect(m_lecteur, &VireloMultiMediaV1::signalVroMultiMediaStateChanged, this,
            &VireloExerciceWidgetMessageV1::signalVroExerciceWidgetMessageMultimediaEvent, Qt::UniqueConnection);
    connect(m_lecteur->getControlAudio(), &VireloControlAudioV1::signalVroControlAudioToggleOutput, this,
            &VireloExerciceWidgetMessageV1::signalVroExerciceWidgetMessageMultimediaEvent, Qt::UniqueConnection);
    connect(this, &VireloExerciceWidgetMessageV1::signalVroExerciceWidgetMessageMultimediaEvent, this,
            &VireloExerciceWidgetMessageV1::slotRepaintParent, Qt::UniqueConnection);
    m_lecteur->getControlAudio()->vroControlAudioSetType(VireloControlAudioV1::PlayerType);
    m_lecteur->vroMultiMediaSetButtonVisible(VireloMultiMediaV1::flagControlButtons(240), false);

    // Embedding the content shows it: the player's buttons then load their pictures through
    // their style sheets, decoded ahead.
    VireloExercicePicturesV1::vroPlaceInCache(VireloExercicePicturesV1::vroMessagePlayerPictures());
    // The scene wraps the frame in a proxy item and owns it from now on. enabledButtonAt() looks
    // for that proxy to find the buttons under the mouse.
    m_scene->addWidget(m_frPrincipale);

    QSettings settings(QLatin1String(kConfiguration), QSettings::IniFormat);
    // The codec has to be set before the first value is read, or accented text in the file would
    // be decoded otherwise.
    settings.setIniCodec("UTF-8");
    // Kept for setTransparent(false), which applies it in place of the transparent style.
    m_styleSheetPlain = settings.value(QStringLiteral("message/styleSheet"),
                                       QStringLiteral("background-color: #F8FCF4")).toString();
}

VireloExerciceWidgetMessageV1::~VireloExerciceWidgetMessageV1()
{
    // Needs the view through `ui`, so it comes before `ui` is deleted. That deletion frees only
    // the structure of pointers; the view lives on until the QWidget base is destroyed.
    ui->gvPrincipale->viewport()->removeEventFilter(this);
    QScroller::ungrabGesture(m_teConsigne);
    QScroller::ungrabGesture(m_teTextExercice);
    // Stop the instruction's sound and let the player announce the end of its list.
    m_lecteur->slotVroViewerPlayingMediaFinished();
    delete ui;
    // The scene takes the content frame with it (the player's bar among it).
    delete m_scene;
    delete m_lecteur;
}

void VireloExerciceWidgetMessageV1::setTitre(QString titre)
{
    m_lbTitre->setText(titre);
}

// Empty text hides the instruction and the separator above it. The separator follows isHidden(),
// the widget's own flag, because isVisible() would be false whenever the pop-up is not on screen.
// The height is not updated here: that waits for the next setDimensionsWidget().
void VireloExerciceWidgetMessageV1::setConsigne(QString html)
{
    m_teConsigne->setHtml(html);
    m_teConsigne->setVisible(!html.isEmpty());
    m_lbSeparationTitre->setVisible(!m_teConsigne->isHidden());
}

void VireloExerciceWidgetMessageV1::setTexteExercice(QString html)
{
    m_teTextExercice->setHtml(html);
    m_teTextExercice->setVisible(!html.isEmpty());
    // Measured at the text width the document has now. These minimums are provisional:
    // setDimensionsWidget() replaces them with a fixed width and height.
    const QSizeF taille = m_teTextExercice->document()->size();
    m_teTextExercice->setMinimumSize(qRound(taille.width()), qRound(taille.height()));
    m_lbSeparationConsigne->setVisible(!m_teTextExercice->isHidden());
}

void VireloExerciceWidgetMessageV1::setMultimedia(VireloMediaMedias media)
{
    // "Shown" as the exercise left it, even while the host itself is not on screen yet.
    const bool visible = !isHidden();
    // Hiding first makes the show() below a real change of state, so showEvent() runs again and
    // shows or hides the player's bar to suit the new media.
    hide();
    m_lecteur->vroMultiMediaSetTTS(-1);
    m_lecteur->vroMultiMediaSetMedia(media);
    if (visible)
        show();
}

void VireloExerciceWidgetMessageV1::setTexteExerciceVisible(bool visible)
{
    m_lbSeparationConsigne->setVisible(visible);
    m_teTextExercice->setVisible(visible);
    // Only the transparent pop-up changes picture, the large one when the text is shown and the
    // small one when it is not. setImageFond() already lays out, so the call after it serves the
    // other mode.
    if (m_transparent)
        setImageFond(visible ? QStringLiteral(":/vireloexercicev1/fonds/fondmessagegrand")
                             : QStringLiteral(":/vireloexercicev1/fonds/fondmessagepetit"));
    setDimensionsWidget();
}

void VireloExerciceWidgetMessageV1::setImageFond(QString chemin)
{
    // The full-size picture is kept as the source for scaling; the item receives it only until
    // setDimensionsWidget() puts the stretched copy in its place.
    m_pixmapFond = VireloExercicePicturesV1::vroPixmap(chemin);
    m_itemFond->setPixmap(m_pixmapFond);
    m_itemFond->setPos(0, 0);
    setDimensionsWidget();
}

void VireloExerciceWidgetMessageV1::relayout()
{
    setDimensionsWidget();
}

// Changes the flag and the style sheet but no size. The two modes are laid out differently, so the
// pop-up keeps its former dimensions until the next setDimensionsWidget().
void VireloExerciceWidgetMessageV1::setTransparent(bool transparent)
{
    m_transparent = transparent;
    setStyleSheet(m_transparent ? QString::fromLatin1(kTransparent) : m_styleSheetPlain);
}

bool VireloExerciceWidgetMessageV1::isTransparent() const
{
    return m_transparent;
}

void VireloExerciceWidgetMessageV1::setHideOnClick()
{
    m_hideOnClick = true;
}

// Works downwards: widths first, since the texts' heights depend on them, then each part's height,
// their sum H, and last the background, view and window. A step that measures a document must stay
// after the one that sets its text width.
void VireloExerciceWidgetMessageV1::setDimensionsWidget()
{
    const float r = displayRatio();
    const int hoteLargeur = m_hote ? m_hote->width() : 0;
    const int hoteHauteur = m_hote ? m_hote->height() : 0;

    // The transparent pop-up is as wide as its scaled picture, the other takes two thirds of the
    // host, or 0 without a host. With a host 1200 wide and a ratio of 1, W is 800, the content
    // frame 700, its parts 690 and the exercise's text is laid out at 660.
    const int W = m_transparent ? int(m_pixmapFond.width() * r) : (2 * hoteLargeur) / 3;
    m_frPrincipale->setFixedWidth(int(W - r * 100));
    const double w2 = W - r * 110;
    for (QWidget *w : {static_cast<QWidget *>(m_lbTitre), static_cast<QWidget *>(m_lbSeparationTitre),
                       static_cast<QWidget *>(m_lbSeparationConsigne), static_cast<QWidget *>(m_teConsigne),
                       static_cast<QWidget *>(m_teTextExercice)})
        w->setFixedWidth(int(w2));
    m_teTextExercice->document()->setTextWidth(w2 - 30);

    // Room for a single line plus 10 pixels, the label not being set to wrap.
    m_lbTitre->setFixedHeight(QFontMetrics(m_lbTitre->font()).height() + 10);
    m_lbSeparationTitre->setFixedHeight(m_lbSeparationTitre->pixmap(Qt::ReturnByValue).height());

    // Picture sizes inside the instruction's HTML are plain pixels, so a new ratio must rescale
    // them by new over old: going from 1 to 0.5, a width of 200 becomes 100. The test against 0
    // protects the division. This comes before the instruction is measured, since the picture's
    // height counts in it.
    if (m_dernierRatio != 0 && m_dernierRatio != r) {
        QString html = m_teConsigne->toHtml();
        if (html.contains(QLatin1String("img"))) {
            html = scaleImgWidthHtml(html, r / m_dernierRatio);
            html = scaleImgHeightHtml(html, r / m_dernierRatio);
            m_teConsigne->setHtml(html);
        }
        m_dernierRatio = r;
    }

    // The instruction's height follows its text laid out at its own width.
    m_teConsigne->document()->setTextWidth(w2);
    m_teConsigne->setFixedHeight(int(m_teConsigne->document()->size().height()));

    // Starts from the margin allowance and adds the parts: at ratio 1, a title of 40, a separator
    // of 4 and an instruction of 200 give 344. Optional parts are tested with isHidden(), which is
    // right even before the pop-up is on screen.
    int H = int(r * 100) + m_lbTitre->height() + m_lbSeparationTitre->height() + m_teConsigne->height();
    // The frames' heights are those the content frame's layout gives them: their hints,
    // the spacer below taking what is left.
    if (!m_frameLecteur->isHidden())
        H += m_frameLecteur->sizeHint().height();
    H += m_frameVide->sizeHint().height();

    m_lbSeparationConsigne->setFixedHeight(m_lbSeparationConsigne->pixmap(Qt::ReturnByValue).height());
    // Caps the exercise's text, which scrolls beyond that. In transparent mode the cap uses the
    // frame height left by the previous pass, as the new one is set further down: from 600 it is
    // 270, so a document 300 high gets 270 and one 150 high gets 160. Otherwise the cap is half
    // the host's height.
    const double M = m_transparent ? double(m_frPrincipale->height() / 2 - 30) : hoteHauteur * 0.5;
    m_teTextExercice->setFixedHeight(int(std::min(m_teTextExercice->document()->size().height() + 10, M)));
    if (!m_teTextExercice->isHidden())
        H += m_lbSeparationConsigne->height() + m_teTextExercice->height();

    // Stretched without keeping proportions, because H follows the contents and not the picture.
    // Starting from the full-size picture avoids scaling an already scaled copy.
    const QPixmap fond = m_fondAuRatio.scaled(m_pixmapFond, QSize(W, H), Qt::IgnoreAspectRatio);
    m_itemFond->setPixmap(fond);
    m_itemFond->setPos(0, 0);

    if (m_transparent) {
        ui->gvPrincipale->setFixedSize(W, H);
        m_frPrincipale->setFixedHeight(H);
        m_frPrincipale->move(int(r * 50), int(r * 50));
        setFixedWidth(W);
        setFixedHeight(H);
    } else {
        // Here the host decides the heights, not the contents: for a host 1000 high the view and
        // the content frame get 850 and the pop-up 900.
        ui->gvPrincipale->setFixedSize(W, int(hoteHauteur * 0.85));
        m_frPrincipale->setFixedHeight(int(hoteHauteur * 0.85));
        m_frPrincipale->move(int(r * 50), int(r * 50));
        setFixedWidth(W);
        setFixedHeight(int(hoteHauteur * 0.9));
    }
    // Happens only in the host-sized mode, as the transparent one has just been made H high. The
    // exercise's text gives up the excess plus a small margin: with H at 1000, a height of 900 and
    // a ratio of 1, it loses 112, going from 400 to 288.
    if (height() < H)
        m_teTextExercice->setFixedHeight(int(m_teTextExercice->height() - (H - height() + r * 12)));
}

void VireloExerciceWidgetMessageV1::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
}

void VireloExerciceWidgetMessageV1::keyReleaseEvent(QKeyEvent *event)
{
    // Any key will do. When the flag is not set, QWidget's handler ignores the event, which lets
    // it go on to the parent.
    if (m_hideOnClick)
        hide();
    else
        QWidget::keyReleaseEvent(event);
}

// Every click hides the pop-up, not only the first: the flag stays set, so a pop-up shown
// again for the next summary can be dismissed the same way.
void VireloExerciceWidgetMessageV1::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_hideOnClick)
        hide();
    else
        QWidget::mouseReleaseEvent(event);
}

bool VireloExerciceWidgetMessageV1::eventFilter(QObject *watched, QEvent *event)
{
    // The view's viewport receives the mouse events first, so the release is caught here rather
    // than in mouseReleaseEvent(). Returning false lets the view carry the click to the embedded
    // button; returning true stops it after the pop-up is hidden.
    if (watched == ui->gvPrincipale->viewport() && event->type() == QEvent::MouseButtonRelease && m_hideOnClick) {
        // A button of the pop-up (its player bar, or one an exercise put in) gets its
        // click; anywhere else the click dismisses the pop-up.
        if (enabledButtonAt(static_cast<QMouseEvent *>(event)->pos()))
            return false;
        hide();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Tells whether a click would press something. The topmost item at that point must be a proxy, so
// a click on the bare background gives false.
bool VireloExerciceWidgetMessageV1::enabledButtonAt(const QPoint &viewportPos) const
{
    auto *proxy = qgraphicsitem_cast<QGraphicsProxyWidget *>(ui->gvPrincipale->itemAt(viewportPos));
    if (!proxy || !proxy->widget())
        return false;
    // Two conversions are needed, viewport to scene and scene to proxy, because childAt() expects
    // the embedded widget's own coordinates.
    const QPointF inProxy = proxy->mapFromScene(ui->gvPrincipale->mapToScene(viewportPos));
    // childAt() returns the deepest child, perhaps a label inside a button, so the search climbs
    // through the parents up to the embedded frame. The nearest button decides: a disabled one
    // gives false, and the click then dismisses the pop-up.
    for (QWidget *w = proxy->widget()->childAt(inProxy.toPoint()); w && w != proxy->widget(); w = w->parentWidget())
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            return button->isEnabled();
    return false;
}

QString VireloExerciceWidgetMessageV1::scaleImgWidthHtml(QString html, float factor)
{
    return scaleImgHtml(html, factor, QStringLiteral("width"));
}

QString VireloExerciceWidgetMessageV1::scaleImgHeightHtml(QString html, float factor)
{
    return scaleImgHtml(html, factor, QStringLiteral("height"));
}

// Scales one dimension of the first picture tag; a tag whose quotes cannot be found is
// left as it is.
QString VireloExerciceWidgetMessageV1::scaleImgHtml(QString html, float factor, const QString &attribut)
{
    const int debut = html.indexOf(QLatin1String("<img"));
    if (debut < 0)
        return html;
    const int fin = html.indexOf(QLatin1Char('>'), debut);
    if (fin < 0)
        return html;
    QString tag = html.mid(debut, fin - debut + 1);
    const QString cle = attribut + QLatin1Char('=');
    const int position = tag.indexOf(cle);
    // With the attribute present, only the number between its quotes changes: width="200" with a
    // factor of 0.5 becomes width="100".
    if (position >= 0) {
        const int q1 = tag.indexOf(QLatin1Char('"'), position);
        const int q2 = q1 < 0 ? -1 : tag.indexOf(QLatin1Char('"'), q1 + 1);
        if (q2 < 0)
            return html;
        const float valeur = tag.mid(q1 + 1, q2 - q1 - 1).toFloat();
        tag.replace(q1 + 1, q2 - q1 - 1, QString::number(valeur * factor, 'g', 6));
    } else {
        // Without the attribute, the picture named by src is loaded for its natural size, and the
        // scaled value is inserted just after the closing quote of src: 300 pixels wide with a
        // factor of 0.5 adds width="150".
        const int src = tag.indexOf(QLatin1String("src="));
        const int q1 = src < 0 ? -1 : tag.indexOf(QLatin1Char('"'), src);
        const int q2 = q1 < 0 ? -1 : tag.indexOf(QLatin1Char('"'), q1 + 1);
        if (q2 < 0)
            return html;
        const QPixmap image(tag.mid(q1 + 1, q2 - q1 - 1));
        const float taille = attribut == QLatin1String("width") ? image.width() : image.height();
        tag.insert(q2 + 1, QStringLiteral(" %1=\"%2\"").arg(attribut, QString::number(taille * factor, 'g', 6)));
    }
    // The start and the old tag's length still fit, since only the copy in `tag` was altered so
    // far.
    html.replace(debut, fin - debut + 1, tag);
    return html;
}

void VireloExerciceWidgetMessageV1::btnFermer_clicked()
{
    hide();
}

void VireloExerciceWidgetMessageV1::slotRepaintParent()
{
    // Redraws this pop-up itself, at once, where update() would wait for the event loop.
    repaint();
}

void VireloExerciceWidgetMessageV1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The player's bar is shown only when there is media to play. Its height is part of the
    // pop-up's, so a change of its visibility calls for a new layout; when nothing changes, the
    // layout is left alone.
    const bool vide = m_lecteur->vroMultiMediaGetCurrentMedia().vroMediaMediaIsEmpty();
    if (vide && !m_frameLecteur->isHidden()) {
        m_frameLecteur->hide();
        setDimensionsWidget();
    } else if (!vide && m_frameLecteur->isHidden()) {
        m_frameLecteur->show();
        setDimensionsWidget();
    }
}

void VireloExerciceWidgetMessageV1::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Only the window title is translated again; the title, instruction and exercise text stay as
    // their setters left them.
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr("Form"));
}
