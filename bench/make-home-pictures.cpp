// Draws the pictures of the home page (background, bubble, arrows), of its graphic menu and
// of the splash screen, and writes their INI settings, into the three components' folders
// under lib/ (the results are committed). Every picture is drawn at the exact pixel size
// the layouts read from it; the settings holding rectangles, points and fonts are written
// through QSettings, which alone knows how to store them.
//   vro-make-home-pictures <lib folder>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSettings>
#include <QtMath>
#include <cstdio>
#include <functional>

#include "picturedrawing.h"

namespace {

// These colours belong to this program alone; the other named ones, such as kBrique and kOrange,
// come from the shared header.
const QColor kHerbe(0x5d, 0xa8, 0x3a);
const QColor kCiel(0x8e, 0xd0, 0xf0);
const QColor kBleu(0x2e, 0x6f, 0xd0);
const QColor kVert(0x2f, 0x8f, 0x4e);
const QColor kRouge(0xd2, 0x3c, 0x2a);

// Draws a white card with a shadow and a coloured inner area, turned by angle degrees about its
// own centre. The painter is saved and restored, so the caller's pen, brush and axes are as before
// on return.
void carte(QPainter &p, const QRectF &r, const QColor &fond, double angle = 0)
{
    p.save();
    p.translate(r.center());
    p.rotate(angle);
    // After the move to the centre the card is described around the origin. This is what makes it
    // turn in place instead of swinging around the corner of the page.
    const QRectF local(-r.width() / 2, -r.height() / 2, r.width(), r.height());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(local.translated(6, 8), 14, 14);
    p.setPen(QPen(kBrique, 6));
    p.setBrush(Qt::white);
    p.drawRoundedRect(local, 14, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(fond);
    // The inner area is 14 pixels smaller on each side: a card of 84 x 130 shows 56 x 102 of
    // colour. A card of 28 pixels or less would have none.
    p.drawRoundedRect(local.adjusted(14, 14, -14, -14), 8, 8);
    p.restore();
}

// --- home page ---------------------------------------------------------------------------

// The background: a sunny picture-book landscape with one clear object per exercise, placed
// under the zones of the settings (pictures in order, the same with texts, matching a text
// with a picture, a microphone, a big ear with sound waves).
void fond()
{
    // The format has no alpha channel, as the picture is saved as a JPEG. A new QImage holds
    // undefined pixels, so the sky must fill the whole rectangle first.
    QImage image(2048, 1100, QImage::Format_RGB32);
    QPainter p(&image);
    painterOn(p);
    QLinearGradient ciel(0, 0, 0, 700);
    ciel.setColorAt(0, QColor(0x6c, 0xc0, 0xf0));
    ciel.setColorAt(1, QColor(0xd8, 0xf1, 0xff));
    p.fillRect(image.rect(), ciel);
    // sun
    QRadialGradient halo(QPointF(1420, 120), 190);
    halo.setColorAt(0, QColor(0xff, 0xe8, 0x80));
    halo.setColorAt(0.55, kSoleil);
    // The last stop is the same kind of yellow with an alpha of zero, so the glow fades into the
    // sky instead of ending in a ring. The middle stop, at 0.55 * 190 = 104.5, lies just outside
    // the disc of radius 95.
    halo.setColorAt(1, QColor(0xff, 0xc9, 0x3c, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(QPointF(1420, 120), 190, 190);
    p.setBrush(kSoleil);
    p.drawEllipse(QPointF(1420, 120), 95, 95);
    // clouds
    auto nuage = [&p](QPointF c, double s) {
        p.setBrush(Qt::white);
        p.drawEllipse(c, 70 * s, 45 * s);
        p.drawEllipse(c + QPointF(-60 * s, 15 * s), 50 * s, 35 * s);
        p.drawEllipse(c + QPointF(65 * s, 15 * s), 55 * s, 35 * s);
    };
    nuage(QPointF(250, 130), 1.2);
    nuage(QPointF(1160, 200), 0.9);
    nuage(QPointF(1800, 300), 0.8);
    // hills
    QPainterPath colline;
    colline.moveTo(0, 640);
    // The two curves meet at (1200, 600) with almost the same slope, about -0.25 before and -0.23
    // after, so the crest shows no corner. Move the control points on both sides of the joint
    // together.
    colline.cubicTo(400, 520, 800, 700, 1200, 600);
    colline.cubicTo(1500, 530, 1800, 620, 2048, 560);
    colline.lineTo(2048, 1100);
    colline.lineTo(0, 1100);
    QLinearGradient herbe(0, 520, 0, 1100);
    herbe.setColorAt(0, QColor(0x8c, 0xd0, 0x5a));
    herbe.setColorAt(1, QColor(0x4c, 0x95, 0x2e));
    p.setBrush(herbe);
    p.drawPath(colline);
    // flowers
    quint32 graine = 7;
    auto hasard = [&graine](int n) {
        // Unsigned arithmetic wraps at 32 bits, which the generator relies on; a signed type would
        // overflow. The seed 7 becomes 3429651764, its upper 16 bits are 52332, and for n = 1960
        // the result is 1372. Results run from 0 to n - 1, and n must not be zero.
        graine = graine * 1103515245u + 12345u;
        return int((graine >> 16) % quint32(n));
    };
    for (int i = 0; i < 30; ++i) {
        const QPointF c(40 + hasard(1960), 700 + hasard(370));
        // Leaves out flowers that would touch the panel of zone 0 or the foot of the tree. Petals
        // reach 21 pixels from the centre and the first rectangle leaves at least 26 around the
        // panel. A flower left out is not replaced, so there may be fewer than 30.
        if (QRectF(740, 680, 380, 330).contains(c) || QRectF(1780, 680, 160, 60).contains(c))
            continue;
        p.setBrush(i % 3 == 0 ? kRouge : (i % 3 == 1 ? Qt::white : kSoleil));
        for (int k = 0; k < 5; ++k)
            p.drawEllipse(c + QPointF(12 * std::cos(k * 2 * M_PI / 5), 12 * std::sin(k * 2 * M_PI / 5)), 9, 9);
        p.setBrush(kOrange);
        p.drawEllipse(c, 7, 7);
    }
    // tree on the right
    p.setBrush(QColor(0x8a, 0x55, 0x2c));
    // The trunk is painted before the three ellipses of the foliage, which cover its top.
    p.drawRoundedRect(QRectF(1830, 420, 60, 300), 20, 20);
    p.setBrush(QColor(0x3f, 0x8f, 0x34));
    p.drawEllipse(QPointF(1860, 400), 150, 120);
    p.drawEllipse(QPointF(1770, 460), 90, 80);
    p.drawEllipse(QPointF(1950, 460), 90, 80);

    // Each zone's drawing keeps clear of its bubble and of its arrow (drawn by the page at
    // the settings' points): the arrow points at the drawing.
    // zone 4 (552, 31, 450, 250), arrow at the left (681, 59), bubble further left: an ear
    // listening to sound waves and a note
    {
        // The panel is partly transparent, so the landscape shows through. The other zones use the
        // same kind of panel, set a few pixels inside the zone's rectangle.
        p.setBrush(QColor(255, 250, 235, 170));
        p.setPen(QPen(kBrique, 5));
        p.drawRoundedRect(QRectF(560, 40, 434, 232), 40, 40);
        p.save();
        // The ear and its waves are moved 80 pixels to the right as a group. Their coordinates
        // below are therefore 80 less than their place on the page, until restore() brings the
        // axes back for the note.
        p.translate(80, 0);
        p.setPen(QPen(kBrique, 8));
        p.setBrush(QColor(0xf6, 0xc1, 0x9a));
        QPainterPath oreille;
        oreille.moveTo(700, 240);
        oreille.cubicTo(630, 240, 640, 170, 660, 150);
        oreille.cubicTo(620, 60, 760, 40, 790, 110);
        oreille.cubicTo(810, 160, 760, 180, 760, 210);
        // The last curve returns to the starting point (700, 240), so the outline is closed
        // without a separate call.
        oreille.cubicTo(760, 240, 730, 250, 700, 240);
        p.drawPath(oreille);
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(680, 90, 70, 80), 30 * 16, 200 * 16);
        p.setPen(QPen(kOrange, 12, Qt::SolidLine, Qt::RoundCap));
        // The three boxes grow around the same height: top 114 - 20 k plus half of 72 + 40 k is
        // 150 each time. Their right edges move out by 48, and the angles from -50 to 50 degrees
        // keep the right-hand part.
        for (int k = 0; k < 3; ++k)
            p.drawArc(QRectF(760 + k * 22 - 40, 150 - 36 - k * 20, 70 + k * 26, 72 + k * 40), -50 * 16, 100 * 16);
        p.restore();
        p.setPen(Qt::NoPen);
        p.setBrush(kEncre);
        p.drawEllipse(QPointF(940, 225), 18, 13);
        // The stem ends at x = 958, the right edge of the note's head (940 + 18), so the two join
        // without a step.
        p.drawRect(QRectF(951, 110, 7, 115));
        p.drawRect(QRectF(951, 110, 30, 12));
    }
    // zone 3 (256, 317, 255, 225), bubble on top, arrow at (377, 389): a microphone below
    {
        p.setPen(QPen(kBrique, 5));
        p.setBrush(QColor(255, 250, 235, 170));
        p.drawRoundedRect(QRectF(262, 322, 243, 214), 36, 36);
        p.setPen(QPen(kEncre, 7));
        p.setBrush(QColor(0x9a, 0xa4, 0xb5));
        p.drawRoundedRect(QRectF(370, 440, 44, 62), 22, 22);
        p.setPen(QPen(kEncre, 3));
        for (int k = 0; k < 3; ++k)
            p.drawLine(QPointF(376, 458 + k * 14), QPointF(408, 458 + k * 14));
        p.setPen(QPen(kEncre, 7, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Half an ellipse from 180 to 360 degrees is its lower part, the cradle under the
        // microphone. Its lowest point is (392, 518), where the stem begins.
        p.drawArc(QRectF(356, 466, 72, 52), 180 * 16, 180 * 16);
        p.drawLine(QPointF(392, 518), QPointF(392, 526));
        p.drawLine(QPointF(366, 528), QPointF(418, 528));
        p.setPen(Qt::NoPen);
        p.setBrush(kRouge);
        p.drawEllipse(QPointF(460, 470), 16, 16);
        p.setPen(QPen(kRouge, 6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // The left wave takes the angles from 120 to 240 degrees and the right one from -60 to 60,
        // so they curve away from each other on the two sides.
        p.drawArc(QRectF(300, 450, 40, 60), 120 * 16, 120 * 16);
        p.drawArc(QRectF(444, 450, 40, 60), -60 * 16, 120 * 16);
    }
    // zone 2 (859, 344, 350, 250), bubble on top, arrow at (985, 421): a picture tied to its text
    {
        p.setPen(QPen(kBrique, 5));
        p.setBrush(QColor(255, 250, 235, 170));
        p.drawRoundedRect(QRectF(866, 350, 336, 238), 36, 36);
        carte(p, QRectF(884, 470, 110, 108), kCiel);
        p.setPen(Qt::NoPen);
        p.setBrush(kSoleil);
        p.drawEllipse(QPointF(939, 505), 20, 20);
        p.setBrush(kHerbe);
        // The strip fills the bottom of the card's inner area exactly: 884 + 14 = 898, 110 - 28 =
        // 82 wide, and 532 + 32 = 564 is 14 above the card's lower edge.
        p.drawRect(QRectF(898, 532, 82, 32));
        p.setPen(QPen(kBrique, 5));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(1064, 490, 120, 66), 12, 12);
        p.setPen(QPen(kEncre, 7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(1082, 512), QPointF(1164, 512));
        p.drawLine(QPointF(1082, 536), QPointF(1136, 536));
        p.setPen(QPen(kOrange, 8, Qt::DashLine, Qt::RoundCap));
        // The dashed link runs at the middle height of the text box (490 + 33) and stops short of
        // both the card, which ends at 994, and the box, which starts at 1064.
        p.drawLine(QPointF(1000, 523), QPointF(1058, 523));
    }
    // zone 1 (1562, 244, 213, 224), bubble on top, arrow at (1649, 320): cards in order with
    // a text under each
    {
        p.setPen(QPen(kBrique, 5));
        p.setBrush(QColor(255, 250, 235, 190));
        p.drawRoundedRect(QRectF(1567, 250, 203, 213), 30, 30);
        const QColor couleurs[3] = { kSoleil, kCiel, QColor(0xf2, 0x9b, 0xb9) };
        for (int k = 0; k < 3; ++k) {
            // The cards are 58 wide and 62 apart, so the third ends at 1760, inside the panel's
            // right edge of 1770.
            carte(p, QRectF(1578 + k * 62, 372, 58, 58), couleurs[k]);
            p.setFont(police(30));
            p.setPen(kEncre);
            // The digit uses the same rectangle as its card. It has to come after the card, whose
            // inner area would otherwise cover it.
            p.drawText(QRectF(1578 + k * 62, 372, 58, 58), Qt::AlignCenter, QString::number(k + 1));
            p.setPen(QPen(kEncre, 5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(1586 + k * 62, 440), QPointF(1628 + k * 62, 440));
            p.drawLine(QPointF(1586 + k * 62, 452), QPointF(1616 + k * 62, 452));
        }
    }
    // zone 0 (776, 703, 300, 287), arrow at (904, 883) under the cards, bubble below: three
    // picture cards numbered 1, 2, 3
    {
        p.setPen(QPen(kBrique, 5));
        p.setBrush(QColor(255, 250, 235, 190));
        p.drawRoundedRect(QRectF(782, 708, 288, 276), 36, 36);
        const QColor couleurs[3] = { kSoleil, kCiel, QColor(0xf2, 0x9b, 0xb9) };
        for (int k = 0; k < 3; ++k) {
            // The three cards turn by -6, 0 and 6 degrees, like a hand of cards. carte() restores
            // the axes, so the digits drawn next stay upright.
            carte(p, QRectF(800 + k * 86, 724, 84, 130), couleurs[k], -6 + k * 6);
            p.setFont(police(56));
            p.setPen(kEncre);
            p.drawText(QRectF(800 + k * 86, 724, 84, 130), Qt::AlignCenter, QString::number(k + 1));
        }
    }
    p.end();
    // The file name is repeated as cheminFond in reglagesAccueil(); change both together. 92 is
    // the JPEG quality.
    savePicture(image, QStringLiteral("virelopageaccueilv1/images/fond.jpg"), "JPG", 92);
}

// The speech bubble, stretched by the page to its text: a cream rounded box with a warm rim.
void bulle()
{
    QImage image = canvas(310, 74);
    QPainter p(&image);
    painterOn(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The shadow goes down first, moved 2 right and 4 down from the box, so that a thin edge of it
    // remains visible below and to the right.
    p.drawRoundedRect(QRectF(5, 7, 303, 65), 26, 26);
    p.setPen(QPen(kOrange, 5));
    p.setBrush(QColor(0xff, 0xfb, 0xec));
    p.drawRoundedRect(QRectF(3, 3, 300, 64), 26, 26);
    p.end();
    savePicture(image, QStringLiteral("virelopageaccueilv1/images/bulle.png"));
}

// One arrow of 58 x 58 pointing down; the four letters are its rotations.
QImage fleche(bool survol)
{
    QImage image = canvas(58, 58);
    QPainter p(&image);
    painterOn(p);
    QPainterPath path;
    // The outline is symmetrical about x = 29 and reaches from 3 to 55 in height, so its box is
    // centred in the 58 pixels. That lets fleches() turn it by quarter turns without cutting a
    // side.
    path.moveTo(19, 3);
    path.lineTo(39, 3);
    path.lineTo(39, 27);
    path.lineTo(54, 27);
    path.lineTo(29, 55);
    path.lineTo(4, 27);
    path.lineTo(19, 27);
    path.closeSubpath();
    p.setPen(QPen(survol ? QColor(0xff, 0xff, 0xff) : kBrique, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(survol ? QColor(0xff, 0xe1, 0x4d) : kOrange);
    p.drawPath(path);
    p.end();
    return image;
}

// Makes the eight arrow files, four directions in two looks, from the single drawing of fleche().
// The letters are the ones reglagesAccueil() stores as a zone's type.
void fleches()
{
    struct Sens { const char *lettre; int angle; };
    // "B" sits below its zone and points up, "H" above and points down, "G" left and
    // points right, "D" right and points left.
    const Sens sens[] = { { "B", 180 }, { "H", 0 }, { "G", 270 }, { "D", 90 } };
    for (const Sens &s : sens) {
        for (bool survol : { false, true }) {
            QTransform t;
            // In Qt's axes, where y grows downwards, a positive angle turns clockwise. The arrow
            // that points down thus points left after 90 degrees, up after 180 and right after
            // 270.
            t.rotate(s.angle);
            const QImage image = fleche(survol).transformed(t, Qt::SmoothTransformation);
            // Cuts the middle 58 x 58 out of the turned picture, so the size stays exact even if
            // the smooth transformation returns a slightly larger one: from 60 pixels, one would
            // go on each side.
            const QImage carre = image.copy((image.width() - 58) / 2, (image.height() - 58) / 2, 58, 58);
            savePicture(carre, QStringLiteral("virelopageaccueilv1/images/%1%2.png")
                                   .arg(QLatin1String(s.lettre), survol ? QStringLiteral("flecheHover") : QStringLiteral("fleche")));
        }
    }
}

// Writes the settings of the home page: the background and five zones, each with its rectangle,
// bubble, arrow and text. The rectangles are those that fond() draws for, so a moved zone means a
// change in both functions.
void reglagesAccueil()
{
    const QString path = g_pictureFolder + QStringLiteral("/virelopageaccueilv1/settings.conf");
    // QSettings keeps the entries it finds in an existing file. Removing the file first makes the
    // result depend on this code alone; a missing file does no harm here.
    QFile::remove(path);
    QSettings s(path, QSettings::IniFormat);
    // The texts hold accented letters, as in "Écoute". The codec is set before the first value so
    // that they are stored as readable UTF-8.
    s.setIniCodec("UTF-8");
    s.setValue(QStringLiteral("cheminFond"), QStringLiteral("fond.jpg"));
    s.setValue(QStringLiteral("couleurFond"), QStringLiteral("background-color:rgb(31,44,78);"));
    struct Zone { QRectF rect; QPointF bulle; QPointF fleche; const char *type; const char *texte; };
    // The order counts: the index in this table is the number of the zone, the same numbering as
    // in the comments of fond().
    const Zone zones[] = {
        { QRectF(776, 703, 300, 287), QPointF(672, 933), QPointF(904, 883), "B", "Images en ordre sans texte" },
        { QRectF(1562, 244, 213, 224), QPointF(1523, 233), QPointF(1649, 320), "H", "Images en ordre avec texte" },
        { QRectF(859, 344, 350, 250), QPointF(924, 340), QPointF(985, 421), "H", "Associe texte et image" },
        { QRectF(256, 317, 255, 225), QPointF(209, 302), QPointF(377, 389), "H", "Enregistre-toi" },
        { QRectF(552, 31, 450, 250), QPointF(376, 51), QPointF(691, 69), "G", "Écoute l'histoire" },
    };
    QFont f(QStringLiteral("Andika"));
    // The size is stored twice, inside the font and as the separate pixelSize entry below. Keep
    // the two equal.
    f.setPixelSize(38);
    f.setWeight(QFont::Normal);
    f.setItalic(false);
    s.beginWriteArray(QStringLiteral("zone"));
    for (int i = 0; i < 5; ++i) {
        // Indexes start at 0 here, while QSettings numbers the entries from 1 in the file.
        s.setArrayIndex(i);
        s.setValue(QStringLiteral("rect"), zones[i].rect);
        s.setValue(QStringLiteral("cheminBulle"), QStringLiteral("bulle.png"));
        s.setValue(QStringLiteral("posBulle"), zones[i].bulle);
        // The table holds plain UTF-8 bytes, so they are decoded as such; reading them as Latin-1,
        // as is done for the one-letter type, would spoil the accents.
        s.setValue(QStringLiteral("texteBulle"), QString::fromUtf8(zones[i].texte));
        s.setValue(QStringLiteral("offsetV"), 0);
        s.setValue(QStringLiteral("police"), f);
        s.setValue(QStringLiteral("pixelSize"), 38);
        s.setValue(QStringLiteral("posFleche"), zones[i].fleche);
        s.setValue(QStringLiteral("type"), QString::fromLatin1(zones[i].type));
        s.setValue(QStringLiteral("actif"), true);
    }
    // No size was given when the array was opened, so closing it is what records the number of
    // entries.
    s.endArray();
}

// --- graphic menu ------------------------------------------------------------------------

// The menu's frame at one of its five stages: from a round frame at the right (0) to the
// whole frame with curved corners (4).
QImage cadreMenu(int etape)
{
    QImage image = canvas(482, 224);
    QPainter p(&image);
    painterOn(p);
    const QPointF centre(396, 96);
    const double rayon = 80;
    QPainterPath forme;
    if (etape == 0) {
        forme.addEllipse(centre, rayon, rayon);
    } else {
        // The right edge stays at 476 while the left one moves from 316 to 6 in four steps of
        // 77.5. Stage 1 starts at 238.5, stage 2 at 161, stage 3 at 83.5 and stage 4 at 6.
        const double gauche = centre.x() - rayon - (centre.x() - rayon - 6) * etape / 4.0;
        // The corners get tighter as the frame opens, from a radius of 60 at stage 1 to 30 at
        // stage 4.
        forme.addRoundedRect(QRectF(gauche, 8, 476 - gauche, 200), 70 - 10 * etape, 70 - 10 * etape);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The shadow reaches y = 216 below the rounded frames, so the canvas height of 224 leaves room
    // for it.
    p.drawPath(forme.translated(3, 8));
    QLinearGradient bois(0, 0, 0, 224);
    bois.setColorAt(0, QColor(0xff, 0xfa, 0xea));
    bois.setColorAt(1, QColor(0xff, 0xe9, 0xb8));
    p.setPen(QPen(kOrange, 8));
    p.setBrush(bois);
    p.drawPath(forme);
    p.end();
    return image;
}

// The state chooses the two colours that boutonMenu() hands to the drawing function, so the
// drawings themselves need not know the state.
enum class Etat { Normal, Survol, Inactif };

// A menu button: its drawing in the upper part, the bottom left free for the text that the
// button writes there.
QImage boutonMenu(int w, int h, Etat etat, const std::function<void(QPainter &, QRectF, QColor, QColor)> &dessin)
{
    QImage image = canvas(w, h);
    QPainter p(&image);
    painterOn(p);
    QColor trait = kEncre;
    QColor couleur = kOrange;
    if (etat == Etat::Survol) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0xe1, 0x4d, 150));
        // The highlight lies behind the drawing and is partly transparent, so the menu's frame can
        // still be seen through it.
        p.drawRoundedRect(QRectF(3, 16, w - 6, h - 24), 22, 22);
        couleur = QColor(0xff, 0x7a, 0x3d);
    } else if (etat == Etat::Inactif) {
        trait = QColor(0x9a, 0x9a, 0x9a);
        couleur = QColor(0xc8, 0xc8, 0xc8);
    }
    // The drawing gets a square with a margin of 7 on each side, at most 96 pixels wide. A button
    // of 109 gives 95, one of 54 gives 40.
    const double cote = qMin(w - 14.0, 96.0);
    // the open-menu button lies over the round frame: its sign sits at the circle's centre
    const double haut = h == 186 ? 99 - cote / 2 : 28;
    // The drawing function receives the main colour first and the outline colour second. Both are
    // of the same type, so swapping them would go unnoticed by the compiler.
    dessin(p, QRectF((w - cote) / 2, haut, cote, cote), couleur, trait);
    p.end();
    return image;
}

// Makes the pictures of the menu: the five frame stages, two side pieces and the buttons. The
// lambdas below each draw one symbol inside the square that boutonMenu() computes.
void menu()
{
    for (int i = 0; i <= 4; ++i)
        savePicture(cadreMenu(i), QStringLiteral("virelographicmenuv1/images/fond-0%1.png").arg(i));
    // Nothing is painted on the two side pieces; only their size matters.
    savePicture(canvas(23, 224), QStringLiteral("virelographicmenuv1/images/lblLeft.png"));
    savePicture(canvas(46, 224), QStringLiteral("virelographicmenuv1/images/lblRight.png"));

    auto boite = [](QPainter &p, QRectF r, QColor c, QColor t) {
        p.setPen(QPen(t, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(0xc8, 0x8a, 0x4a));
        // The lid comes down to 40 pixels below the top of the square, where the body begins.
        // These offsets are fixed and suit the square of 95 pixels that this button gets.
        p.drawRect(QRectF(r.left() + 4, r.top() + 40, r.width() - 8, r.height() - 44));
        p.setBrush(c);
        QPainterPath couvercle;
        couvercle.moveTo(r.left() + 4, r.top() + 40);
        couvercle.lineTo(r.left() + 18, r.top() + 8);
        couvercle.lineTo(r.right() - 18, r.top() + 8);
        couvercle.lineTo(r.right() - 4, r.top() + 40);
        couvercle.closeSubpath();
        p.drawPath(couvercle);
        p.setBrush(kSoleil);
        p.drawPath(etoile(QPointF(r.center().x(), r.top() + 66), 18));
    };
    auto livret = [](QPainter &p, QRectF r, QColor c, QColor t) {
        // an open booklet with a star on its right page
        p.setPen(QPen(t, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(c);
        const double m = r.center().x();
        QPainterPath couverture;
        couverture.addRoundedRect(QRectF(r.left() + 2, r.top() + 14, r.width() - 4, r.height() - 30), 6, 6);
        p.drawPath(couverture);
        p.setBrush(Qt::white);
        QPainterPath gauche;
        gauche.moveTo(m, r.top() + 22);
        gauche.cubicTo(m - 12, r.top() + 10, r.left() + 14, r.top() + 10, r.left() + 8, r.top() + 16);
        gauche.lineTo(r.left() + 8, r.bottom() - 22);
        gauche.cubicTo(r.left() + 14, r.bottom() - 28, m - 12, r.bottom() - 28, m, r.bottom() - 18);
        gauche.closeSubpath();
        p.drawPath(gauche);
        QTransform miroir;
        // Together these two calls turn x into 2 m - x, which mirrors the left page over the fold
        // and leaves the fold in place. With m = 41.5, the outer edge at 15 lands on 68.
        miroir.translate(2 * m, 0);
        miroir.scale(-1, 1);
        p.drawPath(miroir.map(gauche));
        p.setPen(QPen(t, 3, Qt::SolidLine, Qt::RoundCap));
        for (int k = 0; k < 3; ++k)
            p.drawLine(QPointF(r.left() + 14, r.top() + 30 + k * 11), QPointF(m - 8, r.top() + 30 + k * 11));
        p.setPen(Qt::NoPen);
        p.setBrush(kSoleil);
        // The star sits halfway between the fold and the right edge, slightly above the middle.
        p.drawPath(etoile(QPointF((m + r.right()) / 2, r.center().y() - 4), 13));
    };
    auto aide = [](QPainter &p, QRectF r, QColor c, QColor t) {
        p.setPen(QPen(t, 6));
        p.setBrush(c);
        p.drawEllipse(r.center(), r.width() / 2 - 4, r.width() / 2 - 4);
        // The font is built here from g_fontFamily to get a bold sign. It is sized from the
        // square, 0.7 of its width, and stays white whatever the state of the button.
        QFont f(g_fontFamily);
        f.setPixelSize(int(r.width() * 0.7));
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
    };
    auto quitter = [](QPainter &p, QRectF r, QColor c, QColor t) {
        p.setPen(QPen(t, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(0x8a, 0x55, 0x2c));
        p.drawRect(QRectF(r.left() + 8, r.top() + 4, r.width() - 28, r.height() - 8));
        p.setBrush(c);
        p.drawEllipse(QPointF(r.right() - 28, r.center().y()), 5, 5);
        p.setPen(QPen(c, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The arrow starts at the middle of the door and goes 2 pixels beyond the square. For a
        // button of 79 the tip is at 74, and with half the pen it ends at 78.5, just inside the
        // picture.
        p.drawLine(QPointF(r.center().x() - 6, r.center().y()), QPointF(r.right() + 2, r.center().y()));
        p.drawLine(QPointF(r.right() - 10, r.center().y() - 12), QPointF(r.right() + 2, r.center().y()));
        p.drawLine(QPointF(r.right() - 10, r.center().y() + 12), QPointF(r.right() + 2, r.center().y()));
    };
    auto chevrons = [](bool versDroite) {
        // The direction is captured by value because the returned function is called later, from
        // the loop below, when the parameter of chevrons() no longer exists.
        return [versDroite](QPainter &p, QRectF r, QColor c, QColor t) {
            Q_UNUSED(t)
            p.setPen(QPen(c, 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            const double s = versDroite ? 1 : -1;
            for (int k = 0; k < 2; ++k) {
                // Two signs stand 10 pixels on either side of the centre. The factor s mirrors
                // both their places and their shape, so the same code points right or left.
                const double x = r.center().x() + s * (k * 20 - 10);
                QPainterPath v;
                v.moveTo(x - s * 12, r.center().y() - 26);
                v.lineTo(x + s * 10, r.center().y());
                v.lineTo(x - s * 12, r.center().y() + 26);
                p.drawPath(v);
            }
        };
    };

    // std::function lets drawings of different lambda types share one table. The last field tells
    // whether a greyed picture is made as well.
    struct Bouton { const char *nom; int w; int h; std::function<void(QPainter &, QRectF, QColor, QColor)> dessin; bool inactif; };
    const Bouton boutons[] = {
        { "btnFermer", 54, 224, chevrons(true), true },
        { "btnBox", 109, 180, boite, true },
        { "btnLivret", 83, 180, livret, true },
        { "btnAide", 88, 180, aide, true },
        { "btnQuitter", 79, 180, quitter, true },
        { "btnOuvrirMenu", 96, 186, chevrons(false), false },
    };
    // Each button is saved in its normal and hover look, five of them also greyed, which makes 17
    // files. reglagesMenu() refers to them by these names.
    for (const Bouton &b : boutons) {
        savePicture(boutonMenu(b.w, b.h, Etat::Normal, b.dessin), QStringLiteral("virelographicmenuv1/images/%1.png").arg(QLatin1String(b.nom)));
        savePicture(boutonMenu(b.w, b.h, Etat::Survol, b.dessin), QStringLiteral("virelographicmenuv1/images/%1Hover.png").arg(QLatin1String(b.nom)));
        if (b.inactif)
            savePicture(boutonMenu(b.w, b.h, Etat::Inactif, b.dessin), QStringLiteral("virelographicmenuv1/images/%1Disabled.png").arg(QLatin1String(b.nom)));
    }
}

// Writes the settings of the menu, one group per element with its rank, its visibility and its
// icons. Rank and button name are optional, and so are the icons.
void reglagesMenu()
{
    const QString path = g_pictureFolder + QStringLiteral("/virelographicmenuv1/virelographicmenuv1.conf");
    // As for the home page, the old file goes first so that entries no longer written here do not
    // survive in it.
    QFile::remove(path);
    QSettings s(path, QSettings::IniFormat);
    s.setIniCodec("UTF-8");
    // A path starting with ":/" names a resource compiled into a Qt program. The icon values add
    // the button's name without the .png ending.
    const QString img = QStringLiteral(":/virelographicmenuv1/");
    // These four values are written before a group is opened, so they belong to the whole menu.
    // Moved further down between two calls of groupe() and endGroup(), they would land in that
    // group.
    s.setValue(QStringLiteral("TexteAlignement"), QStringLiteral("Qt::AlignBottom"));
    s.setValue(QStringLiteral("CouleurTexteNormale"), QStringLiteral("#363636"));
    s.setValue(QStringLiteral("CouleurTexteSurvol"), QStringLiteral("#B2B2B2"));
    s.setValue(QStringLiteral("CouleurTextePressed"), QStringLiteral("#B2B2B2"));
    // Opens the group and leaves it open, so the caller can add entries of its own. Each call
    // needs a matching s.endGroup(), or the next group would be nested inside this one.
    auto groupe = [&](const char *nom, int rang, const char *bouton, bool visible) {
        s.beginGroup(QLatin1String(nom));
        // A rank of -2 means that no rank is written at all, whereas -1 is stored as a value. In
        // the same way a null button name leaves out its entry.
        if (rang != -2)
            s.setValue(QStringLiteral("rank"), rang);
        if (bouton)
            s.setValue(QStringLiteral("buttonName"), QLatin1String(bouton));
        s.setValue(QStringLiteral("visible"), visible);
    };
    // Writes the four icons into the group that is open at that moment. The pressed state reuses
    // the hover picture, and a Disabled picture is expected, so use it for buttons whose last
    // field in menu() is true.
    auto icones = [&](const char *nom) {
        const QString n = QLatin1String(nom);
        s.setValue(QStringLiteral("IconeNormale"), img + n);
        s.setValue(QStringLiteral("IconeSurvol"), img + n + QStringLiteral("Hover"));
        s.setValue(QStringLiteral("IconePressed"), img + n + QStringLiteral("Hover"));
        s.setValue(QStringLiteral("IconeDisabled"), img + n + QStringLiteral("Disabled"));
    };
    groupe("vroGraphicMenuLblLeft", 0, "lblLeft", true);
    s.endGroup();
    groupe("vroGraphicMenuBtnClose", 1, "btnFermer", true);
    icones("btnFermer");
    s.endGroup();
    groupe("vroGraphicMenuBtnOpen", -1, "btnOuvrir", false);
    s.setValue(QStringLiteral("IconeNormale"), img + QStringLiteral("btnQuitterDisabled"));
    s.endGroup();
    groupe("vroGraphicMenuBtnOpenFile", -2, nullptr, false);
    s.endGroup();
    groupe("vroGraphicMenuBtnBox", 2, "btnBox", true);
    icones("btnBox");
    s.endGroup();
    groupe("vroGraphicMenuBtnReport", 3, "btnLivret", true);
    // This entry is added to the report button's group alone, between groupe() and endGroup().
    s.setValue(QStringLiteral("enabled"), false);
    icones("btnLivret");
    s.endGroup();
    groupe("vroGraphicMenuBtnHelp", 4, "btnAide", true);
    icones("btnAide");
    s.endGroup();
    groupe("vroGraphicMenuBtnSettings", -1, "btnParametres", false);
    s.endGroup();
    groupe("vroGraphicMenuBtnQuit", 5, "btnQuitter", true);
    icones("btnQuitter");
    s.endGroup();
    groupe("vroGraphicMenuBtnOpenMenu", -1, nullptr, true);
    // Written out instead of calling icones(), because menu() makes no greyed picture for this
    // button.
    s.setValue(QStringLiteral("IconeNormale"), img + QStringLiteral("btnOuvrirMenu"));
    s.setValue(QStringLiteral("IconeSurvol"), img + QStringLiteral("btnOuvrirMenuHover"));
    s.setValue(QStringLiteral("IconePressed"), img + QStringLiteral("btnOuvrirMenuHover"));
    s.endGroup();
    groupe("vroGraphicMenuLblRight", 6, "lblRight", true);
    s.endGroup();
    groupe("vroGraphicMenuLblBackground", -2, nullptr, true);
    s.endGroup();
}

// --- splash screen -----------------------------------------------------------------------

// The splash: a rounded card with a night-blue band where the version is written in white
// (at 285, 88), a moon over a sleeping village on the left, room for the two choice
// buttons on the right (from 482, 210) and a cream strip at the bottom for the loading line.
void splash()
{
    QImage image = canvas(869, 530);
    QPainter p(&image);
    painterOn(p);
    QPainterPath carteForme;
    carteForme.addRoundedRect(QRectF(6, 6, 857, 518), 46, 46);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2b, 0x3d, 0x6b));
    p.drawPath(carteForme);
    // From here the painting is limited to the rounded card, so the sky, the hills and the bottom
    // strip can be drawn as plain full-width shapes without spilling over the corners.
    p.setClipPath(carteForme);
    QLinearGradient nuit(0, 0, 0, 530);
    nuit.setColorAt(0, QColor(0x1f, 0x2c, 0x4e));
    nuit.setColorAt(1, QColor(0x3b, 0x5c, 0x9e));
    p.fillRect(image.rect(), nuit);
    // stars
    for (int i = 0; i < 18; ++i) {
        // Multiplying and taking the remainder spreads the stars without a random generator, so
        // the picture stays the same. Star 5 lands at 30 + 865 % 820 = 75 and 20 + 485 % 170 =
        // 165, inside the moon's rectangle, and is left out.
        const QPointF c(30 + (i * 173) % 820, 20 + (i * 97) % 170);
        if (QRectF(230, 10, 540, 140).contains(c) || QRectF(60, 40, 190, 180).contains(c))
            continue;
        p.setBrush(QColor(0xff, 0xf1, 0xa8));
        // The radius goes through 6, 9 and 12 in turn.
        p.drawPath(etoile(c, 6 + (i % 3) * 3));
    }
    // moon
    p.setBrush(QColor(0xff, 0xe6, 0x8a));
    p.drawEllipse(QPointF(150, 130), 78, 78);
    p.setBrush(QColor(0xf2, 0xcf, 0x6a));
    p.drawEllipse(QPointF(125, 110), 14, 14);
    p.drawEllipse(QPointF(175, 160), 10, 10);
    // hills and houses
    QPainterPath colline;
    colline.moveTo(0, 360);
    colline.cubicTo(200, 300, 360, 400, 520, 350);
    colline.cubicTo(660, 310, 760, 360, 869, 330);
    colline.lineTo(869, 530);
    colline.lineTo(0, 530);
    p.setBrush(QColor(0x3f, 0x7f, 0x3a));
    p.drawPath(colline);
    // Draws a house whose wall has its top left corner at (x, y). The roof rises 44 above that
    // point and sticks out 12 on both sides, so leave that room when placing one.
    auto maison = [&p](double x, double y, QColor mur) {
        p.setPen(QPen(QColor(0x5a, 0x2a, 0x10), 4));
        p.setBrush(mur);
        p.drawRect(QRectF(x, y, 80, 64));
        p.setBrush(kRouge);
        QPainterPath toit;
        toit.moveTo(x - 12, y);
        toit.lineTo(x + 40, y - 44);
        toit.lineTo(x + 92, y);
        toit.closeSubpath();
        p.drawPath(toit);
        p.setBrush(kSoleil);
        p.drawRect(QRectF(x + 14, y + 16, 22, 22));
        p.setBrush(QColor(0x8a, 0x55, 0x2c));
        p.drawRect(QRectF(x + 48, y + 26, 20, 38));
        // The pen is switched off again, as the sky and hills had it, so that a shape drawn next
        // has no brown outline.
        p.setPen(Qt::NoPen);
    };
    maison(70, 330, QColor(0xff, 0xe9, 0xb8));
    maison(230, 350, QColor(0xf6, 0xc1, 0x9a));
    // the title
    p.setPen(Qt::white);
    p.setFont(police(46));
    p.drawText(QRectF(250, 24, 600, 64), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Dunmarsh Marbelune"));
    // room of the version (285, 88, 220, 80): a darker rounded patch
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x14, 0x1d, 0x36, 170));
    // The patch surrounds the start of the version text, whose position is written by
    // reglagesSplash() as abscissa and ordinate. Move them together.
    p.drawRoundedRect(QRectF(270, 90, 150, 44), 18, 18);
    // the bottom strip for the loading line, written in black
    p.setBrush(kCreme);
    // The strip covers the last 60 pixels of the height. The clip still holds, so its lower
    // corners follow the card.
    p.drawRect(QRectF(0, 470, 869, 60));
    p.setPen(QPen(kOrange, 6));
    p.drawLine(QPointF(0, 470), QPointF(869, 470));
    // The clip has to go before the border is drawn: the stroke is centred on the card's edge, and
    // its outer 4 pixels would be cut off.
    p.setClipping(false);
    p.setPen(QPen(kOrange, 8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(carteForme);
    p.end();
    savePicture(image, QStringLiteral("virelosplashscreenv1/images/splashscreen.png"));
}

// A choice button of 373 x 60: a rounded bar of its colour with its round sign on the left
// (where the signed-in button shows the user's avatar) and room for the text on the right.
QImage boutonChoix(const QColor &couleur, int etat, const std::function<void(QPainter &, QPointF)> &signe)
{
    QImage image = canvas(373, 60);
    QPainter p(&image);
    painterOn(p);
    QColor fond = couleur;
    // State 1 lightens the colour, state 2 darkens it and 0 leaves it alone. The numbers are the
    // indexes of the suffix table in boutonsSplash().
    if (etat == 1)
        fond = couleur.lighter(125);
    else if (etat == 2)
        fond = couleur.darker(130);
    p.setPen(QPen(Qt::white, 3));
    QLinearGradient g(0, 0, 0, 60);
    // The gradient is derived from the colour already adjusted for the state, so the bar keeps the
    // same slight relief in the three looks.
    g.setColorAt(0, fond.lighter(115));
    g.setColorAt(1, fond.darker(110));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(2, 2, 369, 56), 27, 27);
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(QColor(255, 255, 255, 60));
    // The circle, of radius 26 around (68, 30), leaves room for its outline inside the bar. The
    // same centre is passed to signe, which draws relative to it.
    p.drawEllipse(QPointF(68, 30), 26, 26);
    signe(p, QPointF(68, 30));
    p.end();
    return image;
}

// Makes nine pictures, three choices in three states. Each sign is a small function that gets the
// centre of the circle and sets its own pen and brush.
void boutonsSplash()
{
    auto cle = [](QPainter &p, QPointF c) {
        p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c + QPointF(-8, 0), 8, 8);
        // The shaft starts at the centre, which is also the right edge of the ring (-8 + 8), so
        // the two parts of the key touch.
        p.drawLine(c + QPointF(0, 0), c + QPointF(16, 0));
        p.drawLine(c + QPointF(12, 0), c + QPointF(12, 8));
    };
    auto personne = [](QPainter &p, QPointF c) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(c + QPointF(0, -8), 8, 8);
        // A chord from 0 to 180 degrees is the upper half of the ellipse, closed by a straight
        // line: the shoulders, from 2 to 16 pixels below the centre.
        p.drawChord(QRectF(c.x() - 15, c.y() + 2, 30, 28), 0, 180 * 16);
    };
    auto sourire = [](QPainter &p, QPointF c) {
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 15, 15);
        // With a round cap a point becomes a dot as wide as the pen, 4 pixels here, which serves
        // as an eye.
        p.drawPoint(c + QPointF(-5, -4));
        p.drawPoint(c + QPointF(5, -4));
        p.drawArc(QRectF(c.x() - 8, c.y() - 5, 16, 14), 200 * 16, 140 * 16);
    };
    struct Choix { const char *nom; QColor couleur; std::function<void(QPainter &, QPointF)> signe; };
    const Choix choix[] = { { "authenticate", kBleu, cle }, { "id", kVert, personne }, { "anonymous", kOrange, sourire } };
    // The order must follow the state numbers of boutonChoix(): normal without a suffix, then
    // over, then pressed.
    const char *etats[] = { "", "-over", "-pressed" };
    for (const Choix &c : choix)
        for (int e = 0; e < 3; ++e)
            savePicture(boutonChoix(c.couleur, e, c.signe),
                        QStringLiteral("virelosplashscreenv1/images/%1%2.png").arg(QLatin1String(c.nom), QLatin1String(etats[e])));
}

void reglagesSplash()
{
    const QString path = g_pictureFolder + QStringLiteral("/virelosplashscreenv1/conf/virelosplashscreenv1.conf");
    // QSettings needs its folder to exist before it can store the file. mkpath() creates the
    // missing levels and accepts a folder that is already there.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    QSettings s(path, QSettings::IniFormat);
    s.setIniCodec("UTF-8");
    s.setValue(QStringLiteral("color"), QStringLiteral("#ffffff"));
    s.setValue(QStringLiteral("pointsize"), 24);
    s.setValue(QStringLiteral("family"), QStringLiteral("Liberation Sans"));
    s.setValue(QStringLiteral("percentagespacing"), 85);
    // The place of the version text on the splash picture, over the dark patch that splash()
    // paints from (270, 90).
    s.setValue(QStringLiteral("abscissa"), 285);
    s.setValue(QStringLiteral("ordinate"), 88);
}

} // namespace

int main(int argc, char **argv)
{
    // Text is painted and a font is stored in the settings, and both need the application object,
    // so it is created before anything else.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <lib folder>\n", argv[0]);
        return 2;
    }
    // The settings functions build their paths from this folder, so it is set before the first of
    // the calls below. The argument is the parent of the three component folders, not one of them.
    g_pictureFolder = QString::fromLocal8Bit(argv[1]);
    fond();
    bulle();
    fleches();
    reglagesAccueil();
    menu();
    reglagesMenu();
    splash();
    boutonsSplash();
    reglagesSplash();
    return 0;
}
