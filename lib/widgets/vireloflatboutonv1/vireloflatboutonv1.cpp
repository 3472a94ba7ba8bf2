/*
 * Gives a push button its look by generating a style sheet from stored properties. The setters
 * save a colour, picture path or size and call markChanged, which queues one rebuild for a visible
 * button; a hidden one is rebuilt by showEvent. rebuildStyleSheet joins the stored values into
 * rules and applyStyleSheet installs them and clears the changed flag. Apart from that, a mouse
 * release can disable the button for a set time under a wait cursor, and the timer's slot undoes
 * both.
 */
#include "vireloflatboutonv1.h"

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <QTimer>

#include <cmath>

namespace {

// Rounds towards minus infinity: 4.9 gives 4 and -0.5 gives -1. Negative results are stored but
// left out of the sheet by its "> 0" tests.
int floorToPixels(double value)
{
    return static_cast<int>(std::floor(value));
}

} // namespace

// The maps and the timer must exist before the body runs, because the setters called there write
// into them. The timer has no parent, so the destructor deletes it along with the maps.
VireloFlatBoutonV1::VireloFlatBoutonV1(QWidget *parent)
    : QPushButton(parent),
      m_couleurs(new QMap<QString, QString>),
      m_icones(new QMap<QString, QString>),
      m_paddingLeft(0),
      m_paddingRight(0),
      m_paddingTop(0),
      m_paddingBottom(0),
      m_marginLeft(0),
      m_marginRight(0),
      m_marginTop(0),
      m_marginBottom(0),
      m_borderRadius(0),
      m_texteAlignement(),
      m_fontSize(-1),
      m_backgroundAlignement(),
      m_disableTimer(new QTimer),
      m_changed(false)
{
    setCursor(Qt::PointingHandCursor);
    setDisableTimeout(0);
    setFocusPolicy(Qt::NoFocus);
    setCouleursTexte(QColor(Qt::black), QColor(Qt::blue), QColor(Qt::blue), QColor(Qt::gray));
    setCouleursFond(QColor(Qt::transparent), QColor(Qt::transparent), QColor(Qt::transparent),
                    QColor(Qt::transparent));
    // Empty paths create the four keys without any picture.
    setIcones(QString(), QString(), QString(), QString());
    connect(this, &QPushButton::clicked, this, &VireloFlatBoutonV1::slotClicked, Qt::UniqueConnection);
    // Until a form writes a property the button keeps the platform's own look.
    m_changed = false;
}

VireloFlatBoutonV1::~VireloFlatBoutonV1()
{
    // A button destroyed during its disabled delay must not leave the wait cursor behind.
    if (m_disableTimer->isActive())
        QApplication::restoreOverrideCursor();
    delete m_couleurs;
    delete m_icones;
    delete m_disableTimer;
}

// ---------------------------------------------------------------- colours

QString VireloFlatBoutonV1::colorToRgba(const QColor &couleur)
{
    // This text lacks the "rgba(" prefix on purpose of the round trip: rgbaToColor rejects it, so
    // an invalid colour reads back invalid.
    if (!couleur.isValid())
        return QStringLiteral("(0,0,0,0)");
    // Blue becomes "rgba(0,0,255,255)": the alpha is written from 0 to 255, and rgbaToColor reads
    // it back on the same scale.
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(couleur.red())
        .arg(couleur.green())
        .arg(couleur.blue())
        .arg(couleur.alpha());
}

QColor VireloFlatBoutonV1::rgbaToColor(const QString &texte)
{
    // An empty text, which QMap::value returns for an absent key, also ends here as an invalid
    // colour.
    if (!texte.startsWith(QLatin1String("rgba(")))
        return QColor();
    QString valeurs = texte;
    valeurs.remove(QStringLiteral("rgba(")).remove(QLatin1Char(')'));
    const QStringList parts = valeurs.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (parts.size() < 4)
        return QColor();
    // Parts after the fourth are ignored, and a part that is not a number counts as 0.
    return QColor(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt(), parts.at(3).toInt());
}

void VireloFlatBoutonV1::setCouleur(const QString &cle, const QColor &couleur)
{
    m_couleurs->insert(cle, colorToRgba(couleur));
    markChanged();
}

// Colours are kept only as style sheet text, so each getter parses it back. The key strings are
// repeated in the getter, the setter and rebuildStyleSheet; a misspelt one would raise no error,
// only yield an empty text.
QColor VireloFlatBoutonV1::getCouleurTexteNormale() const { return rgbaToColor(m_couleurs->value(QStringLiteral("couleurTexteNormale"))); }
void VireloFlatBoutonV1::setCouleurTexteNormale(const QColor &couleur) { setCouleur(QStringLiteral("couleurTexteNormale"), couleur); }
QColor VireloFlatBoutonV1::getCouleurTexteSurvol() const { return rgbaToColor(m_couleurs->value(QStringLiteral("couleurTexteSurvol"))); }
void VireloFlatBoutonV1::setCouleurTexteSurvol(const QColor &couleur) { setCouleur(QStringLiteral("couleurTexteSurvol"), couleur); }
QColor VireloFlatBoutonV1::getCouleurTextePressed() const { return rgbaToColor(m_couleurs->value(QStringLiteral("couleurTextePressed"))); }
void VireloFlatBoutonV1::setCouleurTextePressed(const QColor &couleur) { setCouleur(QStringLiteral("couleurTextePressed"), couleur); }
QColor VireloFlatBoutonV1::getCouleurTexteDisabled() const { return rgbaToColor(m_couleurs->value(QStringLiteral("couleurTexteDisabled"))); }
void VireloFlatBoutonV1::setCouleurTexteDisabled(const QColor &couleur) { setCouleur(QStringLiteral("couleurTexteDisabled"), couleur); }
QColor VireloFlatBoutonV1::getCouleurFondNormale() const { return rgbaToColor(m_couleurs->value(QStringLiteral("couleurFondNormale"))); }
void VireloFlatBoutonV1::setCouleurFondNormale(const QColor &couleur) { setCouleur(QStringLiteral("couleurFondNormale"), couleur); }
QColor VireloFlatBoutonV1::getCouleurFondSurvol() const { return rgbaToColor(m_couleurs->value(QStringLiteral("couleurFondSurvol"))); }
void VireloFlatBoutonV1::setCouleurFondSurvol(const QColor &couleur) { setCouleur(QStringLiteral("couleurFondSurvol"), couleur); }
QColor VireloFlatBoutonV1::getCouleurFondPressed() const { return rgbaToColor(m_couleurs->value(QStringLiteral("couleurFondPressed"))); }
void VireloFlatBoutonV1::setCouleurFondPressed(const QColor &couleur) { setCouleur(QStringLiteral("couleurFondPressed"), couleur); }
QColor VireloFlatBoutonV1::getCouleurFondDisabled() const { return rgbaToColor(m_couleurs->value(QStringLiteral("couleurFondDisabled"))); }
void VireloFlatBoutonV1::setCouleurFondDisabled(const QColor &couleur) { setCouleur(QStringLiteral("couleurFondDisabled"), couleur); }

// An invalid argument leaves that state's colour as it was, whereas the single setters store an
// invalid colour as such.
void VireloFlatBoutonV1::setCouleursTexte(const QColor &normale, const QColor &survol,
                                          const QColor &pressed, const QColor &disabled)
{
    if (normale.isValid())
        setCouleurTexteNormale(normale);
    if (survol.isValid())
        setCouleurTexteSurvol(survol);
    if (pressed.isValid())
        setCouleurTextePressed(pressed);
    if (disabled.isValid())
        setCouleurTexteDisabled(disabled);
    // Marks the button even when all four colours were skipped. The repeated marks cost nothing
    // more, since only one rebuild can be queued at a time.
    markChanged();
}

// Relies on the single setters to mark the change, so a call with four invalid colours changes
// nothing and triggers no rebuild.
void VireloFlatBoutonV1::setCouleursFond(const QColor &normale, const QColor &survol,
                                         const QColor &pressed, const QColor &disabled)
{
    if (normale.isValid())
        setCouleurFondNormale(normale);
    if (survol.isValid())
        setCouleurFondSurvol(survol);
    if (pressed.isValid())
        setCouleurFondPressed(pressed);
    if (disabled.isValid())
        setCouleurFondDisabled(disabled);
}

// ---------------------------------------------------------------- pictures

void VireloFlatBoutonV1::setIcone(const QString &cle, const QString &chemin)
{
    // The file is looked for now and not again when the sheet is built: a picture created later
    // needs the setter called once more. The change is not marked here, so each caller must do it,
    // which lets setIcones mark once for four paths.
    m_icones->insert(cle, !chemin.isEmpty() && QFile::exists(chemin) ? chemin : QString());
}

QString VireloFlatBoutonV1::getIconeNormale() const { return m_icones->value(QStringLiteral("iconeNormale")); }
void VireloFlatBoutonV1::setIconeNormale(const QString &chemin) { setIcone(QStringLiteral("iconeNormale"), chemin); markChanged(); }
QString VireloFlatBoutonV1::getIconeSurvol() const { return m_icones->value(QStringLiteral("iconeSurvol")); }
void VireloFlatBoutonV1::setIconeSurvol(const QString &chemin) { setIcone(QStringLiteral("iconeSurvol"), chemin); markChanged(); }
QString VireloFlatBoutonV1::getIconePressed() const { return m_icones->value(QStringLiteral("iconePressed")); }
void VireloFlatBoutonV1::setIconePressed(const QString &chemin) { setIcone(QStringLiteral("iconePressed"), chemin); markChanged(); }
QString VireloFlatBoutonV1::getIconeDisabled() const { return m_icones->value(QStringLiteral("iconeDisabled")); }
void VireloFlatBoutonV1::setIconeDisabled(const QString &chemin) { setIcone(QStringLiteral("iconeDisabled"), chemin); markChanged(); }

void VireloFlatBoutonV1::setIcones(const QString &normale, const QString &survol,
                                   const QString &pressed, const QString &disabled)
{
    setIcone(QStringLiteral("iconeNormale"), normale);
    setIcone(QStringLiteral("iconeSurvol"), survol);
    setIcone(QStringLiteral("iconePressed"), pressed);
    setIcone(QStringLiteral("iconeDisabled"), disabled);
    markChanged();
}

// ---------------------------------------------------------------- alignments

Qt::Alignment VireloFlatBoutonV1::getTexteAlignement() const { return m_texteAlignement; }

// Keeps the flags for the getter and prepares the finished declaration for the sheet: AlignLeft
// with AlignTop gives "text-align: left top;". Until the first call that text is empty and the
// sheet has no text-align at all.
void VireloFlatBoutonV1::setTexteAlignement(Qt::Alignment alignement)
{
    m_texteAlignement = alignement;
    QStringList mots;
    if (alignement & Qt::AlignLeft)
        mots << QStringLiteral("left");
    if (alignement & Qt::AlignRight)
        mots << QStringLiteral("right");
    // AlignCenter combines AlignHCenter and AlignVCenter, so a plain bit test would also accept
    // one of them alone. Comparing with the full value requires both.
    if ((alignement & Qt::AlignCenter) == Qt::AlignCenter)
        mots << QStringLiteral("center");
    if (alignement & Qt::AlignJustify)
        mots << QStringLiteral("justify");
    if (alignement & Qt::AlignTop)
        mots << QStringLiteral("top");
    if (alignement & Qt::AlignBottom)
        mots << QStringLiteral("bottom");
    m_texteAlign = QStringLiteral("text-align: ") + mots.join(QLatin1Char(' ')) + QLatin1Char(';');
    markChanged();
}

QString VireloFlatBoutonV1::getBackgroundAlignement() const { return m_backgroundPosition; }

// The text goes into the sheet unchecked as the background-position value. Whether it is empty
// also decides which kind of rule pictureRule writes.
void VireloFlatBoutonV1::setBackgroundAlignement(const QString &position)
{
    m_backgroundPosition = position;
    markChanged();
}

Qt::Alignment VireloFlatBoutonV1::getVroFlatBoutonBackgroundAlignement() const { return m_backgroundAlignement; }

void VireloFlatBoutonV1::setVroFlatBoutonBackgroundAlignement(Qt::Alignment alignement)
{
    QString position;
    // Right wins over centre, and left is the fallback, so the position is never empty and
    // pictures set this way become background images. AlignRight with AlignVCenter gives "right
    // center"; AlignCenter gives "center center".
    if (alignement & Qt::AlignRight)
        position = QStringLiteral("right");
    else if (alignement & Qt::AlignHCenter)
        position = QStringLiteral("center");
    else
        position = QStringLiteral("left");
    if (alignement & Qt::AlignTop)
        position += QStringLiteral(" top");
    else if (alignement & Qt::AlignBottom)
        position += QStringLiteral(" bottom");
    if (alignement & Qt::AlignVCenter)
        position += QStringLiteral(" center");
    // The flags are kept only for their getter; the sheet uses the text passed on below.
    m_backgroundAlignement = alignement;
    setBackgroundAlignement(position);
}

// ---------------------------------------------------------------- sizes

double VireloFlatBoutonV1::getTextePaddingLeft() const { return m_paddingLeft; }

// The fraction is lost on storing: after writing 7.8 the getter returns 7.
void VireloFlatBoutonV1::setTextePaddingLeft(double padding)
{
    m_paddingLeft = floorToPixels(padding);
    markChanged();
}

double VireloFlatBoutonV1::getTextePaddingRight() const { return m_paddingRight; }

void VireloFlatBoutonV1::setTextePaddingRight(double padding)
{
    m_paddingRight = floorToPixels(padding);
    markChanged();
}

// The order here is left, top, right, bottom, unlike setMargins, which takes top, right, bottom,
// left. All four are ints, or convert to them, so swapped arguments would compile without
// complaint.
void VireloFlatBoutonV1::setTextePaddings(double left, double top, double right, double bottom)
{
    m_paddingLeft = floorToPixels(left);
    m_paddingTop = floorToPixels(top);
    m_paddingRight = floorToPixels(right);
    m_paddingBottom = floorToPixels(bottom);
    markChanged();
}

int VireloFlatBoutonV1::getVroFlatBoutonFontSize() const { return m_fontSize; }

void VireloFlatBoutonV1::setVroFlatBoutonFontSize(int size)
{
    m_fontSize = size;
    markChanged();
}

int VireloFlatBoutonV1::getMarginTop() const { return m_marginTop; }
void VireloFlatBoutonV1::setMarginTop(int margin) { m_marginTop = margin; markChanged(); }
int VireloFlatBoutonV1::getMarginRight() const { return m_marginRight; }
void VireloFlatBoutonV1::setMarginRight(int margin) { m_marginRight = margin; markChanged(); }
int VireloFlatBoutonV1::getMarginBottom() const { return m_marginBottom; }
void VireloFlatBoutonV1::setMarginBottom(int margin) { m_marginBottom = margin; markChanged(); }
int VireloFlatBoutonV1::getMarginLeft() const { return m_marginLeft; }
void VireloFlatBoutonV1::setMarginLeft(int margin) { m_marginLeft = margin; markChanged(); }

// Takes the sides in the order of the CSS margin shorthand and marks the change once for all four.
void VireloFlatBoutonV1::setMargins(int top, int right, int bottom, int left)
{
    m_marginTop = top;
    m_marginRight = right;
    m_marginBottom = bottom;
    m_marginLeft = left;
    markChanged();
}

void VireloFlatBoutonV1::setMargin(int margin)
{
    setMargins(margin, margin, margin, margin);
}

int VireloFlatBoutonV1::getBorderRadius() const { return m_borderRadius; }

void VireloFlatBoutonV1::setBorderRadius(int radius)
{
    m_borderRadius = radius;
    markChanged();
}

// ---------------------------------------------------------------- disabled delay

void VireloFlatBoutonV1::setDisableTimeout(int milliseconds)
{
    // An interval of 0 switches the delay off, because mouseReleaseEvent starts the timer only for
    // a positive one. The constructor already calls this method, so later calls need the unique
    // connection to keep slotDisableTimeout from running several times per expiry.
    m_disableTimer->setInterval(milliseconds);
    connect(m_disableTimer, &QTimer::timeout, this, &VireloFlatBoutonV1::slotDisableTimeout,
            Qt::UniqueConnection);
}

// Undoes what mouseReleaseEvent did. The timer repeats by default, so it is still active when its
// timeout arrives; a single-shot timer would already be inactive, and the wait cursor would stay.
// For the same reason stop() must come after the test.
void VireloFlatBoutonV1::slotDisableTimeout()
{
    setEnabled(true);
    // Pop only the cursor this button pushed (a stray expiry pushes nothing).
    if (m_disableTimer->isActive())
        QApplication::restoreOverrideCursor();
    m_disableTimer->stop();
}

// Sends the same signal as enterEvent, so a receiver cannot tell a click from a pointer entry by
// the signal alone.
void VireloFlatBoutonV1::slotClicked()
{
    emit signalSurvolIn();
}

void VireloFlatBoutonV1::mouseReleaseEvent(QMouseEvent *event)
{
    // The base class goes first because it emits clicked(); a button disabled beforehand would not
    // report the click.
    QPushButton::mouseReleaseEvent(event);
    if (m_disableTimer && m_disableTimer->interval() > 0) {
        // Override cursors form a stack. Pushing only while the timer is idle keeps one push for
        // the single pop in slotDisableTimeout or the destructor.
        if (!m_disableTimer->isActive())
            QApplication::setOverrideCursor(Qt::WaitCursor);
        // Starting a running timer again begins the full interval anew.
        m_disableTimer->start();
        setEnabled(false);
    }
}

void VireloFlatBoutonV1::enterEvent(QEvent *event)
{
    Q_UNUSED(event)
    emit signalSurvolIn();
}

void VireloFlatBoutonV1::leaveEvent(QEvent *event)
{
    Q_UNUSED(event)
    emit signalSurvolOut();
}

void VireloFlatBoutonV1::showEvent(QShowEvent *event)
{
    // Qt marks the widget visible before it sends the show event, so the visibility test in
    // rebuildStyleSheet passes here.
    QPushButton::showEvent(event);
    if (m_changed)
        rebuildStyleSheet();
}

// ---------------------------------------------------------------- style sheet

void VireloFlatBoutonV1::markChanged()
{
    // Set before the early return, so that a write to a hidden button is remembered until
    // showEvent.
    m_changed = true;
    // Callers write several properties in a row (colours, paddings, pictures): a visible
    // button rebuilds and applies its sheet once they are done, before its next paint, and
    // not after every write; a hidden one waits for its showing.
    if (!isVisible() || m_rebuildPosted)
        return;
    m_rebuildPosted = true;
    // With the button as context object, Qt drops the queued call if the button is destroyed
    // first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Must be cleared even if the rebuild then does nothing; otherwise markChanged would
            // never queue another one.
            m_rebuildPosted = false;
            rebuildStyleSheet();
        },
        Qt::QueuedConnection);
}

QString VireloFlatBoutonV1::pictureRule(const QString &chemin) const
{
    // A background image keeps its own size at the given position: "right top" yields
    // "background-position: right top;" after the url. The path is placed between single quotes as
    // it stands.
    if (!m_backgroundPosition.isEmpty())
        return QStringLiteral("background-image:url('") + chemin + QStringLiteral("');")
            + QStringLiteral("background-position: ") + m_backgroundPosition + QLatin1Char(';');
    // With no position, a border image is stretched over the whole button instead.
    return QStringLiteral("border-image:url('") + chemin + QStringLiteral("');")
        + QStringLiteral("image-position: center;");
}

void VireloFlatBoutonV1::rebuildStyleSheet()
{
    // Reached from showEvent, the queued call and styleSheet(). A button hidden since the write
    // keeps m_changed set, so its next showing does the work; a sheet already up to date is not
    // built twice.
    if (!m_changed || !isVisible())
        return;

    QString sheet;
    sheet += QStringLiteral("QPushButton{");
    // One positive side writes all four, in CSS order: a right margin of 5 alone gives "margin:
    // 0px 5px 0px 0px ;".
    if (m_marginTop > 0 || m_marginRight > 0 || m_marginBottom > 0 || m_marginLeft > 0)
        sheet += QStringLiteral("margin: %1px %2px %3px %4px ;")
                     .arg(m_marginTop)
                     .arg(m_marginRight)
                     .arg(m_marginBottom)
                     .arg(m_marginLeft);
    // The border is 0px wide, so its red never shows; only the radius has an effect.
    if (m_borderRadius > 0)
        sheet += QStringLiteral("border:0px solid red; border-radius:%1px;").arg(m_borderRadius);
    else
        sheet += QStringLiteral("border: none; ");
    sheet += QStringLiteral("color:") + m_couleurs->value(QStringLiteral("couleurTexteNormale")) + QLatin1Char(';');
    // Either empty or a complete declaration with its own semicolon, so nothing is added around
    // it.
    sheet += m_texteAlign;
    if (m_fontSize > 0)
        sheet += QStringLiteral("font-size:%1pt;").arg(m_fontSize);
    if (m_paddingLeft > 0)
        sheet += QStringLiteral("padding-left: %1px;").arg(m_paddingLeft);
    if (m_paddingRight > 0)
        sheet += QStringLiteral("padding-right: %1px;").arg(m_paddingRight);
    if (m_paddingTop > 0)
        sheet += QStringLiteral("padding-top: %1px;").arg(m_paddingTop);
    if (m_paddingBottom > 0)
        sheet += QStringLiteral("padding-bottom: %1px;").arg(m_paddingBottom);
    // Concerns the pictures placed as background images, which would otherwise be tiled.
    sheet += QStringLiteral("background-repeat: no-repeat;");
    sheet += QStringLiteral("background-color:") + m_couleurs->value(QStringLiteral("couleurFondNormale")) + QLatin1Char(';');
    const QString normale = m_icones->value(QStringLiteral("iconeNormale"));
    if (!normale.isEmpty())
        sheet += pictureRule(normale);
    sheet += QStringLiteral("}\n");

    // The state rules follow the general one and come in the order hover, pressed, disabled. For
    // rules of equal weight the later one wins, so a pressed button under the pointer takes the
    // pressed colours; moving the hover rule after it would hide them.
    const QString survol = m_icones->value(QStringLiteral("iconeSurvol"));
    sheet += QStringLiteral("QPushButton:hover{color:") + m_couleurs->value(QStringLiteral("couleurTexteSurvol")) + QLatin1Char(';');
    sheet += QStringLiteral("background-color:") + m_couleurs->value(QStringLiteral("couleurFondSurvol")) + QLatin1Char(';');
    // Without a picture of its own this state writes none, and the normal picture from the general
    // rule stays in force. The pressed state works the same way.
    if (!survol.isEmpty())
        sheet += pictureRule(survol);
    sheet += QStringLiteral("image-position: center;}\n");

    const QString pressed = m_icones->value(QStringLiteral("iconePressed"));
    sheet += QStringLiteral("QPushButton:pressed{color:") + m_couleurs->value(QStringLiteral("couleurTextePressed")) + QLatin1Char(';');
    sheet += QStringLiteral("background-color:") + m_couleurs->value(QStringLiteral("couleurFondPressed")) + QLatin1Char(';');
    if (!pressed.isEmpty())
        sheet += pictureRule(pressed);
    sheet += QStringLiteral("image-position: center;}\n");

    const QString disabled = m_icones->value(QStringLiteral("iconeDisabled"));
    sheet += QStringLiteral("QPushButton:disabled{border: none; color:") + m_couleurs->value(QStringLiteral("couleurTexteDisabled")) + QLatin1Char(';');
    sheet += QStringLiteral("background-color:") + m_couleurs->value(QStringLiteral("couleurFondDisabled")) + QLatin1Char(';');
    if (!disabled.isEmpty())
        sheet += pictureRule(disabled);
    else
        sheet += QStringLiteral("image:none;");
    sheet += QStringLiteral("image-position: center;}\n");

    // A widget's style sheet also reaches its tooltip, so the tooltip gets explicit colours and a
    // border here.
    sheet += QStringLiteral("QToolTip {background: #f5ffbb; color: black; border-color: #000; border-width: 1px; border-style:solid; }\n");
    sheet += QStringLiteral("QPushButton:focus {border: none;outline: none;}");

    applyStyleSheet(sheet);
}

QString VireloFlatBoutonV1::styleSheet() const
{
    // Lets a caller that writes a property and reads the sheet at once see the new one. The queued
    // call still arrives later but finds m_changed cleared and returns. A hidden button is not
    // rebuilt, so its previous sheet is returned. QWidget::styleSheet() is not virtual: a call
    // through a QWidget pointer skips this step.
    if (m_rebuildPosted)
        const_cast<VireloFlatBoutonV1 *>(this)->rebuildStyleSheet();
    return QWidget::styleSheet();
}

// Serves both rebuildStyleSheet and callers with a sheet of their own. Such a sheet lasts until
// the next property write, whose rebuild replaces it entirely.
void VireloFlatBoutonV1::applyStyleSheet(const QString &styleSheet)
{
    m_styleSheet = styleSheet;
    // Setting a sheet polishes the button again even when the sheet is the one it has: a
    // property written back to its value (a button shown again, a lay-out at the same size)
    // leaves it as it is.
    if (QWidget::styleSheet() != m_styleSheet)
        QWidget::setStyleSheet(m_styleSheet);
    // Also cancels the effect of a rebuild still queued, which would otherwise overwrite a
    // caller's sheet.
    m_changed = false;
}
