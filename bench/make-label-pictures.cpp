// Draws the pictures of the draggable labels (default and transparent backgrounds, the
// right and wrong marks), of the exercise summaries (one per evaluation code) and of the
// pictures-in-order board (zone outline, the waiting animation's buttons and sprite). The
// results are committed; each is drawn at the pixel size its users read from it.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <cstdio>

#include "picturedrawing.h"

namespace {

// --- labels -----------------------------------------------------------------------------

void fonds()
{
    // The format keeps an alpha channel although every pixel is opaque white, so savePicture
    // writes this background as RGBA too.
    QImage fond(250, 250, QImage::Format_ARGB32);
    fond.fill(Qt::white);
    {
        // The inner scope destroys the painter, which ends painting before fond is read for
        // saving.
        QPainter p(&fond);
        p.setPen(QPen(QColor(0xa0, 0xa0, 0xa0), 2));
        // A 2 pixel pen centred on this rectangle covers 0 to 2 and 248 to 250, so the border
        // touches the edge of the 250 pixel image without being cut. Changing the pen width means
        // moving the rectangle by half the difference.
        p.drawRect(QRectF(1, 1, 248, 248));
    }
    savePicture(fond, QStringLiteral("lib/widgets/virelographicsetiquettev1/fond/fond.png"));
    savePicture(canvas(100, 100), QStringLiteral("lib/widgets/virelographicsetiquettev1/fond/fond_transparent.png"));
}

// The two marks differ in outline as well as in colour: rounded corners for right, square ones for
// wrong, so they can be told apart without seeing the colours.
void marque(bool ok)
{
    QImage image = canvas(80, 80);
    QPainter p(&image);
    painterOn(p);
    QPainterPath carre;
    if (ok)
        carre.addRoundedRect(QRectF(3, 3, 74, 74), 16, 16);
    else
        carre.addRect(QRectF(3, 3, 74, 74));
    // Filling comes before stroking, otherwise the fill would hide the inner half of the 3 pixel
    // outline. The stroke reaches from 1.5 to 78.5, inside the 80 pixel canvas.
    p.fillPath(carre, ok ? QColor(0x1e, 0x9e, 0x48) : QColor(0xe8, 0x4a, 0x1c));
    p.setPen(QPen(ok ? QColor(0x0f, 0x5c, 0x28) : QColor(0x8c, 0x25, 0x0a), 3));
    p.drawPath(carre);
    p.setPen(QPen(Qt::white, 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (ok) {
        // The tick is an open path, and drawPath would fill it if a brush were set. The painter
        // still has its default empty brush here, so only the thick white stroke appears.
        QPainterPath coche;
        coche.moveTo(19, 42);
        coche.lineTo(34, 57);
        coche.lineTo(62, 24);
        p.drawPath(coche);
    } else {
        p.drawLine(QPointF(22, 22), QPointF(58, 58));
        p.drawLine(QPointF(58, 22), QPointF(22, 58));
    }
    savePicture(image, ok ? QStringLiteral("lib/widgets/virelographicsetiquettev1/marques/ok.png")
                          : QStringLiteral("lib/widgets/virelographicsetiquettev1/marques/false.png"));
}

// --- summaries --------------------------------------------------------------------------

// A round badge with a face whose mood follows the code, ringed by stars for the best one.
void bilan(const QString &nom, const QColor &couleur)
{
    const int s = 128;
    QImage image = canvas(s, s);
    QPainter p(&image);
    painterOn(p);
    const QPointF c(s / 2.0, s / 2.0);
    // The light spot sits up and to the left, at (50, 46). The far rim is about 81 pixels from it,
    // beyond the radius of 70, and the gradient simply continues there in the plain colour.
    QRadialGradient g(c - QPointF(14, 18), 70);
    g.setColorAt(0, couleur.lighter(135));
    g.setColorAt(1, couleur);
    p.setPen(QPen(couleur.darker(170), 5));
    p.setBrush(g);
    // Radius 58 plus half of the 5 pixel pen gives 60.5, which leaves 3.5 pixels of margin around
    // the centre at 64.
    p.drawEllipse(c, 58, 58);
    const QColor visage(0x2b, 0x1a, 0x0e);
    p.setPen(QPen(visage, 7, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(visage);
    const QPointF oeilG(c.x() - 20, c.y() - 14), oeilD(c.x() + 20, c.y() - 14);
    const bool attente = nom == QLatin1String("attente");
    const bool rien = nom == QLatin1String("rien");
    if (attente) {
        p.drawLine(oeilG - QPointF(6, 0), oeilG + QPointF(6, 0));
        p.drawLine(oeilD - QPointF(6, 0), oeilD + QPointF(6, 0));
    } else {
        // The 7 pixel pen adds 3.5 to each radius, so ordinary eyes measure 8.5 by 10.5 from their
        // centre and the wider ones 10.5 by 11.5.
        p.drawEllipse(oeilG, rien ? 7 : 5, rien ? 8 : 7);
        p.drawEllipse(oeilD, rien ? 7 : 5, rien ? 8 : 7);
    }
    // Qt fills open paths as if they were closed, so without this the curved mouths would be
    // filled with the face colour. The branches that want a filled mouth set their own brush
    // afterwards.
    p.setBrush(Qt::NoBrush);
    QPainterPath bouche;
    if (nom == QLatin1String("tresbien")) {
        bouche.moveTo(c.x() - 30, c.y() + 8);
        // A quadratic curve reaches only halfway to its control point: the ends are at y 72 and
        // the control at 114, so the smile's lowest point is 93. The subpath is then closed to
        // give the open mouth its straight top.
        bouche.quadTo(c.x(), c.y() + 50, c.x() + 30, c.y() + 8);
        bouche.closeSubpath();
        p.setBrush(QColor(0xc0, 0x39, 0x2b));
    } else if (nom == QLatin1String("bien")) {
        bouche.moveTo(c.x() - 26, c.y() + 14);
        bouche.quadTo(c.x(), c.y() + 38, c.x() + 26, c.y() + 14);
    } else if (nom == QLatin1String("moyen") || attente) {
        bouche.moveTo(c.x() - 22, c.y() + 24);
        bouche.lineTo(c.x() + 22, c.y() + 24);
    } else if (nom == QLatin1String("mal")) {
        bouche.moveTo(c.x() - 24, c.y() + 32);
        // Here the control point lies above the ends, 74 against 96, so the curve arches up to 85
        // and reads as a frown.
        bouche.quadTo(c.x(), c.y() + 10, c.x() + 24, c.y() + 32);
    } else {
        // Reached by "rien" and by any name not tested above, so a misspelt code gets this round
        // mouth instead of an error.
        bouche.addEllipse(QPointF(c.x(), c.y() + 24), 9, 11);
        p.setBrush(QColor(0x7b, 0x24, 0x1c));
    }
    p.drawPath(bouche);
    savePicture(image, QStringLiteral("lib/exercise/vireloexercicev1/bilan/%1.png").arg(nom));
}

// --- the pictures-in-order board --------------------------------------------------------

void contourZone()
{
    QImage image = canvas(200, 300);
    QPainter p(&image);
    painterOn(p);
    p.setBrush(QColor(0xff, 0xc9, 0x3c, 60));
    p.setPen(QPen(kOrange, 8, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
    // The 8 pixel pen spreads 4 pixels either side, covering 2 to 198 across and 2 to 298 down, so
    // the dashes stay whole. The fill's alpha of 60 out of 255 lets what lies beneath show
    // through.
    p.drawRoundedRect(QRectF(6, 6, 188, 288), 18, 18);
    savePicture(image, QStringLiteral("app/exercises/images/contour_zone.png"));
}

// The name selects the colour and the symbol and is also the file name. Any name other than
// "pause" or "play" gets the square, but only "stop" gets the red disc.
void bouton(const QString &nom)
{
    QImage image = canvas(64, 64);
    QPainter p(&image);
    painterOn(p);
    const QColor fond = nom == QLatin1String("stop") ? QColor(0xd7, 0x26, 0x3d) : QColor(0x1e, 0x6f, 0xd9);
    p.setPen(QPen(fond.darker(160), 3));
    p.setBrush(fond);
    p.drawEllipse(QPointF(32, 32), 29, 29);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    if (nom == QLatin1String("pause")) {
        p.drawRoundedRect(QRectF(20, 17, 9, 30), 2, 2);
        p.drawRoundedRect(QRectF(35, 17, 9, 30), 2, 2);
    } else if (nom == QLatin1String("play")) {
        QPainterPath t;
        // The corners average to (32, 32), which puts the triangle's centre of gravity on the
        // disc's centre. Centring its bounding box instead would shift it to the left.
        t.moveTo(24, 16);
        t.lineTo(48, 32);
        t.lineTo(24, 48);
        t.closeSubpath();
        p.drawPath(t);
    } else {
        p.drawRoundedRect(QRectF(19, 19, 26, 26), 3, 3);
    }
    savePicture(image, QStringLiteral("app/exercises/images/%1.png").arg(nom));
}

// A little running cat, the story's hero, facing right.
void sprite()
{
    QImage image = canvas(96, 96);
    QPainter p(&image);
    painterOn(p);
    const QColor pelage(0xf0, 0x8c, 0x2a), contour(0x5a, 0x2d, 0x0c);
    p.setPen(QPen(contour, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // tail
    QPainterPath queue;
    // The tail starts inside the body ellipse, which is painted later and hides the joint.
    queue.moveTo(22, 58);
    queue.cubicTo(4, 54, 6, 30, 16, 28);
    p.setBrush(Qt::NoBrush);
    // The same curve is stroked twice, 9 pixels dark and then 5 pixels in the fur colour, leaving
    // a 2 pixel outline on each side.
    p.setPen(QPen(contour, 9, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(queue);
    p.setPen(QPen(pelage, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(queue);
    p.setPen(QPen(contour, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // legs
    p.setBrush(pelage);
    // The legs start at y 62 while the body reaches down to 72, so they must be drawn before it
    // for their tops to be covered.
    p.drawRoundedRect(QRectF(24, 62, 10, 22), 4, 4);
    p.drawRoundedRect(QRectF(56, 62, 10, 22), 4, 4);
    // body and head
    p.drawEllipse(QRectF(18, 42, 54, 30));
    QPainterPath tete;
    tete.addEllipse(QRectF(50, 20, 38, 34));
    QPainterPath oreilles;
    // Both ears are left open at the base: the fill closes them but the outline does not. Their
    // base points fall inside the head ellipse, so drawing the head afterwards hides the gap.
    oreilles.moveTo(54, 28); oreilles.lineTo(56, 10); oreilles.lineTo(67, 22);
    oreilles.moveTo(72, 21); oreilles.lineTo(84, 9); oreilles.lineTo(85, 28);
    p.drawPath(oreilles);
    p.drawPath(tete);
    p.setBrush(contour);
    p.drawEllipse(QPointF(63, 34), 2.5, 3.5);
    p.drawEllipse(QPointF(77, 34), 2.5, 3.5);
    p.setBrush(QColor(0xe8, 0x5a, 0x7a));
    p.drawEllipse(QPointF(70, 41), 3, 2.2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(contour, 1.5));
    p.drawLine(QPointF(76, 43), QPointF(92, 40));
    p.drawLine(QPointF(76, 45), QPointF(92, 47));
    p.drawLine(QPointF(64, 43), QPointF(48, 40));
    savePicture(image, QStringLiteral("app/exercises/images/sprite.png"));
}

} // namespace

int main(int argc, char *argv[])
{
    // Built before the argument check because Qt removes the options it recognises from argc and
    // argv, leaving the program's own.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <source tree>\n", argv[0]);
        return 2;
    }
    // Must be set before the first drawing call, since savePicture puts it in front of each
    // relative path.
    g_pictureFolder = QString::fromLocal8Bit(argv[1]);
    fonds();
    marque(true);
    marque(false);
    // The names must match the strings compared in bilan, which also uses them as file names.
    struct B { const char *nom; QColor couleur; };
    const B bilans[] = {
        {"tresbien", QColor(0x27, 0xae, 0x60)}, {"bien", QColor(0x8b, 0xc3, 0x4a)}, {"moyen", QColor(0xf3, 0x9c, 0x12)},
        {"mal", QColor(0xe7, 0x4c, 0x3c)},      {"attente", QColor(0xb0, 0xb0, 0xb0)}, {"rien", QColor(0x9b, 0x59, 0xb6)},
    };
    for (const B &b : bilans)
        bilan(QString::fromLatin1(b.nom), b.couleur);
    contourZone();
    for (const char *nom : {"pause", "play", "stop"})
        bouton(QString::fromLatin1(nom));
    sprite();
    return 0;
}
