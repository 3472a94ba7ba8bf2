// Draws the pictures of the exercises' remote control, work area, message pop-up and
// evaluation heads into lib/vireloexercicev1/ (the results are committed). Each picture is
// drawn at the exact pixel size the layouts read from it.
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cstdio>
#include <functional>

#include "picturedrawing.h"

namespace {

// --- remote control ------------------------------------------------------------------

void telecommande()
{
    // The panel touches the right edge of the picture: its shape runs past the canvas, so a
    // rounded left side and a straight cut on the right are what remains.
    QImage image = canvas(498, 1100);
    QPainter p(&image);
    painterOn(p);
    QLinearGradient g(0, 0, 498, 0);
    g.setColorAt(0, QColor(0xd9, 0x48, 0x1f));
    g.setColorAt(1, QColor(0xb8, 0x35, 0x16));
    QPainterPath path;
    // The width of 560 on a canvas of 498 pushes the two right corners, of radius 40, out of
    // sight. Keep at least 40 pixels of excess if the canvas gets wider, or the right corners
    // start to show.
    path.addRoundedRect(QRectF(0, 0, 560, 1100), 40, 40);
    p.fillPath(path, g);
    p.setPen(QPen(kBrique, 6));
    p.drawPath(path);
    // a few warm dots at the foot
    p.setPen(Qt::NoPen);
    const QColor points[] = {kSoleil, QColor(0xff, 0xe9, 0xa8), QColor(0xf5, 0x9e, 0x1b)};
    // Nine dots run from x = 70 to x = 430, on two heights in turn (1062 and 1074), and take the
    // three colours in rotation through i % 3.
    for (int i = 0; i < 9; ++i) {
        p.setBrush(points[i % 3]);
        p.drawEllipse(QPointF(70 + i * 45, 1062 + (i % 2) * 12), 9, 9);
    }
    savePicture(image, QStringLiteral("fonds/telecommande.png"));
}

// Draws a yellow band with five stars in five colours. As in telecommande(), the band is longer
// than the canvas (it ends at 526 of 498), so its right end is cut straight while the left one
// stays round.
void top()
{
    QImage image = canvas(498, 60);
    QPainter p(&image);
    painterOn(p);
    QPainterPath bande;
    bande.addRoundedRect(QRectF(6, 8, 520, 46), 23, 23);
    p.fillPath(bande, kSoleil);
    p.setPen(QPen(kBrique, 4));
    p.drawPath(bande);
    const QColor couleurs[] = {QColor(0x2e, 0x9e, 0x3f), QColor(0x1e, 0x6f, 0xd9), QColor(0xd7, 0x26, 0x3d),
                               QColor(0x8e, 0x44, 0xad), QColor(0xf3, 0x9c, 0x12)};
    p.setPen(QPen(kBrique, 2.5));
    for (int i = 0; i < 5; ++i) {
        // The height 31 is the middle of the band (8 + 46 / 2), and the centres run from 60 to 380
        // in steps of 80.
        p.setBrush(couleurs[i]);
        p.drawPath(etoile(QPointF(60 + i * 80, 31), 15));
    }
    savePicture(image, QStringLiteral("boutons/top.png"));
}

// Draws the card of level n: the caption on top and a row of n stars below it. The row has five
// places, so n is expected from 1 to 5, and n is also the file name.
void niveau(int n)
{
    QImage image = canvas(460, 172);
    QPainter p(&image);
    painterOn(p);
    // The control places this picture at a gap that does not shrink with the display
    // ratio: the card keeps clear of the picture's right part, which is cut off.
    const QRectF cadre(10, 8, 370, 156);
    QPainterPath carte;
    carte.addRoundedRect(cadre, 30, 30);
    p.fillPath(carte, kCreme);
    p.setPen(QPen(kBrique, 6));
    p.drawPath(carte);
    p.setPen(kEncre);
    p.setFont(police(58));
    p.drawText(QRectF(cadre.left(), 12, cadre.width(), 78), Qt::AlignCenter, QStringLiteral("Niveau %1").arg(n));
    p.setPen(QPen(kBrique, 3));
    const double rayon = 22;
    const double pas = 60;
    // Centres the row of n stars on the card, whose middle is x = 195. One star sits at 195; five
    // stars start at 195 - 4 * 30 = 75 and end at 315, which stays inside the card's 10 to 380.
    const double debut = cadre.center().x() - (n - 1) * pas / 2;
    for (int i = 0; i < 5; ++i) {
        p.setBrush(i < n ? kSoleil : QColor(0xe6, 0xdc, 0xc8));
        if (i < n)
            p.drawPath(etoile(QPointF(debut + i * pas, 122), rayon));
    }
    savePicture(image, QStringLiteral("niveaux/%1.png").arg(n));
}

// The three looks of a button. bouton() picks the colours from them and also the suffix of the
// file name.
enum Etat { Normal, Over, Disabled };

// The symbol of each button, drawn white in a circle of the given centre and radius.
void symbole(QPainter &p, const QString &nom, QPointF c, double r, const QColor &trait)
{
    // Lengths here are fractions of r, so a symbol keeps its proportions on buttons of different
    // heights. The name chooses the drawing; a name that matches no branch leaves the circle
    // empty.
    QPen pen(trait, r * 0.22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    if (nom == QLatin1String("btnVerifier")) {
        QPainterPath v;
        v.moveTo(c.x() - r * 0.5, c.y() + r * 0.02);
        v.lineTo(c.x() - r * 0.12, c.y() + r * 0.4);
        v.lineTo(c.x() + r * 0.55, c.y() - r * 0.38);
        p.drawPath(v);
    } else if (nom == QLatin1String("btnSuivant")) {
        p.drawLine(QPointF(c.x() - r * 0.5, c.y()), QPointF(c.x() + r * 0.45, c.y()));
        QPainterPath tete;
        tete.moveTo(c.x() + r * 0.05, c.y() - r * 0.42);
        tete.lineTo(c.x() + r * 0.5, c.y());
        tete.lineTo(c.x() + r * 0.05, c.y() + r * 0.42);
        p.drawPath(tete);
    } else if (nom == QLatin1String("btnRefaire")) {
        // a round arrow: start again
        const QRectF arc(c.x() - r * 0.5, c.y() - r * 0.5, r, r);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The
        // arc starts at 100 degrees and spans 290, which leaves an opening from 30 to 100 degrees
        // for the arrow head.
        p.drawArc(arc, 100 * 16, 290 * 16);
        QPainterPath tete;
        // This is the start of the arc: on a radius of 0.5 r, 100 degrees gives about -0.09 r
        // across and -0.49 r up. Change it together with the start angle, or the head comes off
        // the arc.
        const QPointF bout(c.x() - r * 0.09, c.y() - r * 0.5);
        tete.moveTo(bout.x() + r * 0.3, bout.y() - r * 0.3);
        tete.lineTo(bout);
        tete.lineTo(bout.x() + r * 0.3, bout.y() + r * 0.3);
        p.drawPath(tete);
    } else if (nom == QLatin1String("btnAide")) {
        p.setPen(trait);
        // Text takes its colour from the pen and its size from the font, so the thick symbol pen
        // plays no part here. The box is the square around the circle, which centres the sign.
        p.setFont(police(int(r * 1.5)));
        p.drawText(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Qt::AlignCenter, QStringLiteral("?"));
    } else if (nom == QLatin1String("btnCorriger")) {
        // a light bulb: the answer
        pen.setWidthF(r * 0.14);
        p.setPen(pen);
        p.drawEllipse(QPointF(c.x(), c.y() - r * 0.15), r * 0.38, r * 0.38);
        p.drawLine(QPointF(c.x() - r * 0.18, c.y() + r * 0.35), QPointF(c.x() + r * 0.18, c.y() + r * 0.35));
        p.drawLine(QPointF(c.x() - r * 0.14, c.y() + r * 0.55), QPointF(c.x() + r * 0.14, c.y() + r * 0.55));
    } else if (nom == QLatin1String("btnQuitter")) {
        // an open door
        pen.setWidthF(r * 0.13);
        p.setPen(pen);
        const QRectF porte(c.x() - r * 0.42, c.y() - r * 0.55, r * 0.62, r * 1.1);
        p.drawRect(porte);
        QPainterPath battant;
        // The leaf hangs on the right side of the frame and its outer edge is moved down, by 0.2 r
        // at the top and 0.05 r at the bottom, which gives the impression of a door swung open.
        battant.moveTo(porte.topRight());
        battant.lineTo(porte.right() + r * 0.28, porte.top() + r * 0.2);
        battant.lineTo(porte.right() + r * 0.28, porte.bottom() + r * 0.05);
        battant.lineTo(porte.bottomRight());
        battant.closeSubpath();
        p.setBrush(trait);
        p.drawPath(battant);
        p.setBrush(Qt::NoBrush);
        // A point drawn with a round cap is a dot as wide as the pen, here 0.13 r: this is the
        // door's handle.
        p.drawPoint(QPointF(porte.left() + r * 0.45, c.y()));
    }
}

// Draws one button in one state, as a pill with a shadow and a disc that symbole() fills. The
// width is the same for the buttons; the height comes from the table in main() and sets the size
// of the disc.
void bouton(const QString &nom, int hauteur, const QColor &couleur, Etat etat)
{
    QImage image = canvas(498, hauteur);
    QPainter p(&image);
    painterOn(p);
    const double marge = 11;
    const QRectF pilule(8, marge, 447, hauteur - 2 * marge);
    QPainterPath forme;
    forme.addRoundedRect(pilule, pilule.height() / 2, pilule.height() / 2);
    QColor fond = kCreme;
    QColor bord = kBrique;
    QColor disque = couleur;
    QColor trait = Qt::white;
    double epaisseur = 5;
    // Over changes the fill and thickens the outline but keeps the button's own colour on the
    // disc. Disabled replaces the four colours with greys, so nothing of the button's own colour
    // is left.
    if (etat == Over) {
        fond = QColor(0xff, 0xe0, 0x66);
        epaisseur = 8;
    } else if (etat == Disabled) {
        fond = QColor(0xe8, 0xe2, 0xda);
        bord = QColor(0x9a, 0x8f, 0x86);
        disque = QColor(0xa8, 0xa4, 0xa0);
        trait = QColor(0xf4, 0xf2, 0xf0);
    }
    // a soft shadow under the pill
    QPainterPath ombre;
    ombre.addRoundedRect(pilule.translated(0, 4), pilule.height() / 2, pilule.height() / 2);
    p.fillPath(ombre, QColor(0, 0, 0, etat == Disabled ? 30 : 60));
    p.fillPath(forme, fond);
    p.setPen(QPen(bord, epaisseur));
    p.drawPath(forme);
    // The disc stays 9 pixels inside the pill. A button 129 high has a pill of 107 and a disc
    // radius of 53.5 - 9 = 44.5.
    const double rayon = (hauteur - 2 * marge) / 2.0 - 9;
    // The radius cancels out in this sum: 8 + 14 + rayon + 80 - rayon is 102 for any height. The
    // symbols therefore line up on one vertical line when the buttons are stacked.
    const QPointF centre(pilule.left() + 14 + rayon + (200 - 2 * rayon - 40) / 2.0, hauteur / 2.0);
    p.setPen(QPen(bord, etat == Over ? 5 : 3));
    p.setBrush(disque);
    p.drawEllipse(centre, rayon, rayon);
    symbole(p, nom, centre, rayon, trait);
    // Normal adds no suffix, so btnAide gives btnAide.png, btnAideOver.png and
    // btnAideDisabled.png.
    const QString suffixe = etat == Over ? QStringLiteral("Over") : etat == Disabled ? QStringLiteral("Disabled") : QString();
    savePicture(image, QStringLiteral("boutons/%1%2.png").arg(nom, suffixe));
}

// Draws the dash picture and two separator lines. The lines are identical and differ in their file
// number alone.
void lignes()
{
    QImage tuile = canvas(20, 9);
    {
        // The inner block destroys the painter, and so ends the painting, before the picture is
        // saved.
        QPainter p(&tuile);
        painterOn(p);
        QPainterPath tiret;
        // The dash covers 2 to 15 of the 20 pixels. Placed side by side, the tiles show dashes of
        // 13 pixels with gaps of 7.
        tiret.addRoundedRect(QRectF(2, 0, 13, 9), 3, 3);
        p.fillPath(tiret, QColor(0xff, 0xe9, 0xa8));
    }
    savePicture(tuile, QStringLiteral("fonds/lblCustom.png"));
    for (int i = 1; i <= 2; ++i) {
        QImage ligne = canvas(498, 8);
        QPainter p(&ligne);
        painterOn(p);
        QPainterPath trait;
        trait.addRoundedRect(QRectF(1, 1, 496, 6), 3, 3);
        p.fillPath(trait, QColor(0xff, 0xe9, 0xa8));
        p.setPen(QPen(kBrique, 1));
        p.drawPath(trait);
        savePicture(ligne, QStringLiteral("fonds/imageLblCustom%1.png").arg(i));
    }
}

// --- work area and message ---------------------------------------------------------------

void carte(int w, int h, const QString &relative, double bordure, double rayon)
{
    QImage image = canvas(w, h);
    QPainter p(&image);
    painterOn(p);
    // A stroke is centred on its path, so half of it falls outside the shape. The inset of half
    // the border plus 2 keeps it whole: with a border of 14 the shape starts at 9 and the stroke
    // at 2.
    const QRectF rect(bordure / 2 + 2, bordure / 2 + 2, w - bordure - 4, h - bordure - 4);
    QPainterPath forme;
    forme.addRoundedRect(rect, rayon, rayon);
    // The radius follows the longer side. For 1550 x 1100 it is 1085, more than the 950 or so from
    // the centre to a corner, so the darker end colour is approached but not reached.
    QRadialGradient g(rect.center(), std::max(w, h) * 0.7);
    g.setColorAt(0, QColor(0xff, 0xfd, 0xf5));
    g.setColorAt(1, QColor(0xff, 0xf1, 0xd0));
    p.fillPath(forme, g);
    p.setPen(QPen(kOrange, bordure));
    p.drawPath(forme);
    QPainterPath dedans;
    // The inner line lies 0.9 border widths inside the outline, which leaves a cream gap between
    // the two. With a border of 14 the orange ends 7 pixels in and the yellow starts at about
    // 10.9.
    const double e = bordure * 0.9;
    dedans.addRoundedRect(rect.adjusted(e, e, -e, -e), rayon * 0.7, rayon * 0.7);
    p.setPen(QPen(kSoleil, std::max(2.0, bordure / 4)));
    p.drawPath(dedans);
    savePicture(image, relative);
}

// --- evaluation heads ------------------------------------------------------------------

void tete(const QString &nom, const QColor &cadre, bool current)
{
    QImage image = canvas(115, 115);
    QPainter p(&image);
    painterOn(p);
    const QColor contour(0x4a, 0x2c, 0x17);
    // The waiting face is drawn in greys on its skin and eyes, and shares the straight mouth of
    // "moyen" further down.
    const bool gris = nom == QLatin1String("attente");
    QPainterPath carre;
    carre.addRoundedRect(QRectF(4, 4, 107, 107), 24, 24);
    p.fillPath(carre, cadre);
    // The current head has a thick dark outline, the others a thin one in a darker shade of their
    // own frame colour.
    p.setPen(QPen(current ? contour : cadre.darker(140), current ? 7 : 3));
    p.drawPath(carre);
    const QPointF c(57.5, 58.5);
    const double r = 38;
    p.setPen(QPen(contour, 4));
    p.setBrush(gris ? QColor(0xd6, 0xd6, 0xd6) : QColor(0xff, 0xd2, 0x7f));
    p.drawEllipse(c, r, r);
    const QColor yeux = gris ? QColor(0x55, 0x55, 0x55) : contour;
    p.setPen(QPen(yeux, 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(yeux);
    const QPointF oeilG(c.x() - 14, c.y() - 10), oeilD(c.x() + 14, c.y() - 10);
    QPen bouche(yeux, 5, Qt::SolidLine, Qt::RoundCap);
    if (nom == QLatin1String("tresbien")) {
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(oeilG.x() - 7, oeilG.y() - 4, 14, 10), 20 * 16, 140 * 16); // wink
        p.setBrush(yeux);
        p.drawEllipse(oeilD, 4, 5);
        QPainterPath sourire;
        sourire.moveTo(c.x() - 20, c.y() + 6);
        // A quadratic curve goes halfway to its control point: with ends at +6 and the control at
        // +34 the mouth reaches +20. Closing the path gives it the straight upper lip.
        sourire.quadTo(c.x(), c.y() + 34, c.x() + 20, c.y() + 6);
        sourire.closeSubpath();
        p.setPen(QPen(yeux, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(0xc0, 0x39, 0x2b));
        p.drawPath(sourire);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0x8a, 0x80, 170));
        p.drawEllipse(QPointF(c.x() - 25, c.y() + 6), 6, 4);
        p.drawEllipse(QPointF(c.x() + 25, c.y() + 6), 6, 4);
    } else {
        const bool etonne = nom == QLatin1String("rien");
        p.drawEllipse(oeilG, etonne ? 6 : 4, etonne ? 7 : 5);
        p.drawEllipse(oeilD, etonne ? 6 : 4, etonne ? 7 : 5);
        p.setPen(bouche);
        p.setBrush(Qt::NoBrush);
        if (nom == QLatin1String("bien") || nom == QLatin1String("neutre")) {
            // The depth of the smile follows the same halving: from ends at +10, a control at 26
            // dips 8 pixels and one at 16 dips 3, an almost flat mouth.
            const double creux = nom == QLatin1String("bien") ? 26 : 16;
            QPainterPath s;
            s.moveTo(c.x() - 17, c.y() + 10);
            s.quadTo(c.x(), c.y() + creux, c.x() + 17, c.y() + 10);
            p.drawPath(s);
        } else if (nom == QLatin1String("moyen") || gris) {
            p.drawLine(QPointF(c.x() - 14, c.y() + 16), QPointF(c.x() + 14, c.y() + 16));
        } else if (nom == QLatin1String("mal")) {
            QPainterPath s;
            s.moveTo(c.x() - 16, c.y() + 22);
            s.quadTo(c.x(), c.y() + 6, c.x() + 16, c.y() + 22);
            p.drawPath(s);
            // a tear
            QPainterPath larme;
            larme.moveTo(oeilD.x() + 2, oeilD.y() + 7);
            // The curve ends where it starts, which makes a pointed drop hanging under the right
            // eye.
            larme.cubicTo(oeilD.x() - 6, oeilD.y() + 20, oeilD.x() + 10, oeilD.y() + 20, oeilD.x() + 2, oeilD.y() + 7);
            p.setPen(QPen(QColor(0x1e, 0x5a, 0xa8), 2));
            p.setBrush(QColor(0x5d, 0xad, 0xe2));
            p.drawPath(larme);
        } else if (etonne) {
            p.setBrush(QColor(0x7b, 0x24, 0x1c));
            p.drawEllipse(QPointF(c.x(), c.y() + 16), 7, 9);
        }
    }
    savePicture(image, QStringLiteral("tetes/%1/%2.png").arg(current ? QStringLiteral("current") : QStringLiteral("evaluation"), nom));
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt needs the application object before fonts can be loaded or text painted, so it comes
    // ahead of everything else, even the check of the arguments.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <lib/vireloexercicev1 folder> [font file]\n", argv[0]);
        return 2;
    }
    g_pictureFolder = QString::fromLocal8Bit(argv[1]);
    const QString fontFile = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                      : QStringLiteral("/usr/share/fonts/truetype/andika/Andika-Regular.ttf");
    // A font that cannot be loaded gives -1 and does not stop the program: g_fontFamily then keeps
    // the value it had, and the texts may come out in another typeface.
    const int id = QFontDatabase::addApplicationFont(fontFile);
    if (id >= 0 && !QFontDatabase::applicationFontFamilies(id).isEmpty())
        g_fontFamily = QFontDatabase::applicationFontFamilies(id).first();

    telecommande();
    top();
    for (int n = 1; n <= 5; ++n)
        niveau(n);
    struct B { const char *nom; int hauteur; QColor couleur; };
    // The names are file names and also the keys that symbole() compares, so a renamed button
    // needs the same change there. Each entry gives three pictures, 18 in all.
    const B boutons[] = {
        {"btnVerifier", 129, QColor(0x2e, 0x9e, 0x3f)}, {"btnSuivant", 118, QColor(0x1e, 0x6f, 0xd9)},
        {"btnRefaire", 149, QColor(0x8e, 0x44, 0xad)},  {"btnAide", 138, QColor(0xf0, 0x8c, 0x00)},
        {"btnCorriger", 124, QColor(0x12, 0x8c, 0x7e)}, {"btnQuitter", 116, QColor(0xd7, 0x26, 0x3d)},
    };
    for (const B &b : boutons)
        for (Etat e : {Normal, Over, Disabled})
            bouton(QString::fromLatin1(b.nom), b.hauteur, b.couleur, e);
    lignes();
    carte(1550, 1100, QStringLiteral("fonds/airedetravail.png"), 14, 36);
    carte(869, 530, QStringLiteral("fonds/fondmessagegrand.png"), 10, 40);
    carte(868, 327, QStringLiteral("fonds/fondmessagepetit.png"), 10, 40);
    struct T { const char *nom; QColor cadre; };
    // tete() chooses the face from these names. Each head is saved twice, under tetes/evaluation
    // and tetes/current, which makes 14 pictures.
    const T tetes[] = {
        {"tresbien", QColor(0x27, 0xae, 0x60)}, {"bien", QColor(0x8b, 0xc3, 0x4a)}, {"moyen", QColor(0xf3, 0x9c, 0x12)},
        {"mal", QColor(0xe7, 0x4c, 0x3c)},      {"attente", QColor(0x9e, 0x9e, 0x9e)}, {"rien", QColor(0x9b, 0x59, 0xb6)},
        {"neutre", QColor(0x34, 0x98, 0xdb)},
    };
    for (const T &t : tetes)
        for (bool current : {false, true})
            tete(QString::fromLatin1(t.nom), t.cadre, current);
    return 0;
}
