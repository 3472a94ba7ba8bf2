/*
 * Keeps a row of head pictures with parallel lists, indexed by head, for each one's code, picture
 * set, circle number and offset. setNbTetes rebuilds all the lists together, setEtatTete changes
 * one head, and setTailleTetes draws the row again from the stored state; the last two go through
 * afficheTete. The pictures are child items of the widget, so they move with it, and the widget's
 * size follows their number and size.
 */
#include "virelographicsteteswidgetv1.h"

#include "virelographicsellipseitem.h"
#include "vireloexercicepicturesv1.h"

#include <QFile>
#include <QGraphicsPixmapItem>
#include <QPainter>
#include <QPixmap>

namespace {
const int kAttente = 4;
const int kRien = 5;
}

VireloGraphicsTetesWidgetV1::VireloGraphicsTetesWidgetV1(int nombre, int taille, QGraphicsWidget *parent)
    : QGraphicsWidget(parent)
    , m_noms(new QMap<int, QString>)
    , m_taille(taille, taille)
    , m_gap(15)
    , m_border(15)
    , m_pen(Qt::transparent)
    , m_brush(Qt::transparent, Qt::SolidPattern)
    , m_derniereTete(-1)
    , m_dernierJeu(true)
    , m_dernierNumero(-1)
{
    m_noms->insert(0, QStringLiteral("tresbien"));
    m_noms->insert(1, QStringLiteral("bien"));
    m_noms->insert(2, QStringLiteral("moyen"));
    m_noms->insert(3, QStringLiteral("mal"));
    m_noms->insert(kAttente, QStringLiteral("attente"));
    m_noms->insert(kRien, QStringLiteral("rien"));
    setAutoFillBackground(false);
    setNbTetes(nombre);
}

VireloGraphicsTetesWidgetV1::~VireloGraphicsTetesWidgetV1()
{
    // The map has no parent to free it; the heads are child items and go with the widget.
    delete m_noms;
}

void VireloGraphicsTetesWidgetV1::setNbTetes(int nombre, QGraphicsWidget *)
{
    // Deleting a head deletes its numbered circle too, as the circle is its child item. The lists
    // below are cleared together because they share one index.
    qDeleteAll(m_tetes);
    m_tetes.clear();
    m_codes.clear();
    m_evaluations.clear();
    m_numeros.clear();
    m_decalees.clear();
    // Loaded and scaled once, then shared by all the new heads.
    const QPixmap attente = VireloExercicePicturesV1::vroPixmap(QStringLiteral(":/evaluation/attente"))
                                .scaled(m_taille, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    for (int i = 0; i < nombre; ++i) {
        QGraphicsPixmapItem *tete = new QGraphicsPixmapItem(attente, this);
        m_tetes.append(tete);
        m_codes.append(kAttente);
        m_evaluations.append(true);
        m_numeros.append(-1);
        m_decalees.append(false);
        tete->setPos(placeTete(i));
        resizeRow();
    }
    m_derniereTete = -1;
}

void VireloGraphicsTetesWidgetV1::setNbTetes(int nombre)
{
    setNbTetes(nombre, parentWidget());
}

QPointF VireloGraphicsTetesWidgetV1::placeTete(int index) const
{
    // With heads of 60 and a gap of 15, head 2 stands at x = 15 + 2 * 75 = 165 and y = 15.
    return QPointF(m_gap + index * (m_taille.width() + m_gap), m_border);
}

void VireloGraphicsTetesWidgetV1::resizeRow()
{
    // One gap before the first head and one after each: three heads of 60 give a width of 15 + 3 *
    // 75 = 240 and a height of 60 + 30 = 90.
    setGeometry(QRectF(pos(), QSizeF(m_gap + m_tetes.size() * (m_gap + m_taille.width()),
                                     m_taille.height() + 2 * m_border)));
}

void VireloGraphicsTetesWidgetV1::setEtatTete(int index, int code, bool evaluation, int numero)
{
    m_dernierJeu = evaluation;
    m_dernierNumero = numero;
    if (index >= 0 && index < m_tetes.size()) {
        const QString chemin = (evaluation ? QStringLiteral(":/evaluation/") : QStringLiteral(":/current/"))
                               + m_noms->value(code);
        // An unknown code gives an empty name, hence a bare folder path, so the code is tested on
        // its own. When the test fails the head keeps its picture, but its code is still stored.
        if (m_noms->contains(code) && QFile::exists(chemin))
            afficheTete(index, chemin, evaluation, numero);
        m_codes[index] = code;
    }
    m_derniereTete = index;
}

// Draws one head from a picture set. A current head is a fifth larger and stands a tenth
// up-left of its place, so that it stays centred there; it moves there once, however
// often it is set. An evaluated head keeps where it stands.
void VireloGraphicsTetesWidgetV1::afficheTete(int index, const QString &chemin, bool evaluation, int numero)
{
    QGraphicsPixmapItem *tete = m_tetes.at(index);
    if (evaluation) {
        tete->setPixmap(QPixmap(chemin).scaled(m_taille, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        // childItems returns a copy of the list, so the circles can be deleted while it is walked.
        qDeleteAll(tete->childItems());
        m_numeros[index] = -1;
    } else {
        // For a size of 60 the picture is fitted into 72, and the shift of 6 up and left below
        // shares the extra 12 equally between the sides.
        const QSize grande(qRound(1.2 * m_taille.width()), qRound(1.2 * m_taille.height()));
        tete->setPixmap(QPixmap(chemin).scaled(grande, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        // A negative numero leaves a circle already on the head, and its stored number, as they
        // are.
        if (numero >= 0) {
            qDeleteAll(tete->childItems());
            VireloGraphicsEllipseItem *cercle =
                new VireloGraphicsEllipseItem(numero, tete, 0, 0, m_taille.width() / 3);
            cercle->setPen(QPen(QBrush(QColor(104, 33, 21), Qt::SolidPattern), 2, Qt::SolidLine, Qt::SquareCap,
                                Qt::BevelJoin));
            cercle->setBrush(QBrush(QColor(253, 250, 241), Qt::SolidPattern));
            m_numeros[index] = numero;
        }
        if (!m_decalees.at(index)) {
            tete->moveBy(-0.1 * m_taille.width(), -0.1 * m_taille.height());
            m_decalees[index] = true;
        }
    }
    m_evaluations[index] = evaluation;
}

void VireloGraphicsTetesWidgetV1::setTailleTetes(int taille)
{
    m_taille = QSize(taille, taille);
    for (int i = 0; i < m_tetes.size(); ++i) {
        // Back on its place, drawn from its own set: a current head moves its tenth again.
        m_tetes.at(i)->setPos(placeTete(i));
        // Cleared before afficheTete runs, since setPos has just undone the shift; otherwise a
        // current head would not be moved again.
        m_decalees[i] = false;
        const bool evaluation = m_evaluations.at(i);
        const int code = m_codes.at(i);
        const QString chemin = (evaluation ? QStringLiteral(":/evaluation/") : QStringLiteral(":/current/"))
                               + m_noms->value(code);
        if (m_noms->contains(code) && QFile::exists(chemin))
            afficheTete(i, chemin, evaluation, evaluation ? -1 : m_numeros.at(i));
    }
    resizeRow();
    m_derniereTete = -1;
}

int VireloGraphicsTetesWidgetV1::tailleTete() const
{
    return m_taille.width();
}

int VireloGraphicsTetesWidgetV1::etatTete(int index) const
{
    if (index < 0 || index >= m_codes.size())
        return kRien;
    return m_codes.at(index);
}

QList<int> VireloGraphicsTetesWidgetV1::etatsTetes() const
{
    return m_codes;
}

void VireloGraphicsTetesWidgetV1::setPenBrush(QPen pen, QBrush brush)
{
    m_pen = pen;
    m_brush = brush;
    update();
}

void VireloGraphicsTetesWidgetV1::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setPen(m_pen);
    painter->setBrush(m_brush);
    painter->drawRoundedRect(rect(), m_gap, m_border, Qt::AbsoluteSize);
}
