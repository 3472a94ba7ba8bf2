#ifndef VIRELOFLATBOUTONV1_H
#define VIRELOFLATBOUTONV1_H

#include <QColor>
#include <QMap>
#include <QPushButton>
#include <QString>

class QTimer;

// The framework's flat push button. It paints nothing itself: its whole look is a style
// sheet generated from its properties (text colour, background colour and picture for the
// normal, pointer-over, pressed and disabled states, margins, paddings, radius, font size,
// text alignment and picture position). Writes made while the button is hidden are
// gathered and generated once at the next show; each write while visible regenerates it.
class VireloFlatBoutonV1 : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QColor CouleurTexteNormale READ getCouleurTexteNormale WRITE setCouleurTexteNormale)
    Q_PROPERTY(QColor CouleurTexteSurvol READ getCouleurTexteSurvol WRITE setCouleurTexteSurvol)
    Q_PROPERTY(QColor CouleurTextePressed READ getCouleurTextePressed WRITE setCouleurTextePressed)
    Q_PROPERTY(QColor CouleurTexteDisabled READ getCouleurTexteDisabled WRITE setCouleurTexteDisabled)
    Q_PROPERTY(Qt::Alignment TexteAlignement READ getTexteAlignement WRITE setTexteAlignement)
    Q_PROPERTY(QString BackgroundAlignement READ getBackgroundAlignement WRITE setBackgroundAlignement)
    Q_PROPERTY(Qt::Alignment VroFlatBoutonBackgroundAlignement READ getVroFlatBoutonBackgroundAlignement
                   WRITE setVroFlatBoutonBackgroundAlignement)
    Q_PROPERTY(double TextePaddingLeft READ getTextePaddingLeft WRITE setTextePaddingLeft)
    Q_PROPERTY(int VroFlatBoutonFontSize READ getVroFlatBoutonFontSize WRITE setVroFlatBoutonFontSize)
    Q_PROPERTY(QColor CouleurFondNormale READ getCouleurFondNormale WRITE setCouleurFondNormale)
    Q_PROPERTY(QColor CouleurFondSurvol READ getCouleurFondSurvol WRITE setCouleurFondSurvol)
    Q_PROPERTY(QColor CouleurFondPressed READ getCouleurFondPressed WRITE setCouleurFondPressed)
    Q_PROPERTY(QColor CouleurFondDisabled READ getCouleurFondDisabled WRITE setCouleurFondDisabled)
    Q_PROPERTY(QString IconeNormale READ getIconeNormale WRITE setIconeNormale)
    Q_PROPERTY(QString IconeSurvol READ getIconeSurvol WRITE setIconeSurvol)
    Q_PROPERTY(QString IconePressed READ getIconePressed WRITE setIconePressed)
    Q_PROPERTY(QString IconeDisabled READ getIconeDisabled WRITE setIconeDisabled)
    Q_PROPERTY(int MarginTop READ getMarginTop WRITE setMarginTop)
    Q_PROPERTY(int MarginRight READ getMarginRight WRITE setMarginRight)
    Q_PROPERTY(int MarginBottom READ getMarginBottom WRITE setMarginBottom)
    Q_PROPERTY(int MarginLeft READ getMarginLeft WRITE setMarginLeft)
    Q_PROPERTY(int BorderRadius READ getBorderRadius WRITE setBorderRadius)
    Q_PROPERTY(int borderRadius READ getBorderRadius WRITE setBorderRadius)

public:
    explicit VireloFlatBoutonV1(QWidget *parent = nullptr);
    ~VireloFlatBoutonV1() override;

    // Text colours of the four states (an invalid colour reads back invalid).
    QColor getCouleurTexteNormale() const;
    void setCouleurTexteNormale(const QColor &couleur);
    QColor getCouleurTexteSurvol() const;
    void setCouleurTexteSurvol(const QColor &couleur);
    QColor getCouleurTextePressed() const;
    void setCouleurTextePressed(const QColor &couleur);
    QColor getCouleurTexteDisabled() const;
    void setCouleurTexteDisabled(const QColor &couleur);

    // Text alignment, written into the sheet as a text-align declaration.
    Qt::Alignment getTexteAlignement() const;
    void setTexteAlignement(Qt::Alignment alignement);

    // Position of the state pictures as a CSS position text ("left", "right top"...);
    // empty makes the pictures the button's border image.
    QString getBackgroundAlignement() const;
    void setBackgroundAlignement(const QString &position);

    // The same position given as alignment flags (kept as given).
    Qt::Alignment getVroFlatBoutonBackgroundAlignement() const;
    void setVroFlatBoutonBackgroundAlignement(Qt::Alignment alignement);

    // Text paddings in whole pixels (floored); 0 or less is left out of the sheet.
    double getTextePaddingLeft() const;
    void setTextePaddingLeft(double padding);
    double getTextePaddingRight() const;
    void setTextePaddingRight(double padding);
    void setTextePaddings(double left, double top, double right, double bottom);

    // Font size in points; 0 or less (-1 by default) keeps the widget's font size.
    int getVroFlatBoutonFontSize() const;
    void setVroFlatBoutonFontSize(int size);

    // Background colours of the four states.
    QColor getCouleurFondNormale() const;
    void setCouleurFondNormale(const QColor &couleur);
    QColor getCouleurFondSurvol() const;
    void setCouleurFondSurvol(const QColor &couleur);
    QColor getCouleurFondPressed() const;
    void setCouleurFondPressed(const QColor &couleur);
    QColor getCouleurFondDisabled() const;
    void setCouleurFondDisabled(const QColor &couleur);

    // Pictures of the four states; a path that does not exist when set is kept empty.
    QString getIconeNormale() const;
    void setIconeNormale(const QString &chemin);
    QString getIconeSurvol() const;
    void setIconeSurvol(const QString &chemin);
    QString getIconePressed() const;
    void setIconePressed(const QString &chemin);
    QString getIconeDisabled() const;
    void setIconeDisabled(const QString &chemin);

    // Margins in pixels; all four are written as soon as one is positive.
    int getMarginTop() const;
    void setMarginTop(int margin);
    int getMarginRight() const;
    void setMarginRight(int margin);
    int getMarginBottom() const;
    void setMarginBottom(int margin);
    int getMarginLeft() const;
    void setMarginLeft(int margin);
    void setMargins(int top, int right, int bottom, int left);
    void setMargin(int margin);

    // Border radius in pixels; 0 or less means no border at all.
    int getBorderRadius() const;
    void setBorderRadius(int radius);

    // The four text colours at once; invalid colours are skipped.
    void setCouleursTexte(const QColor &normale, const QColor &survol, const QColor &pressed,
                          const QColor &disabled);
    // The four background colours at once; invalid colours are skipped.
    void setCouleursFond(const QColor &normale, const QColor &survol, const QColor &pressed,
                         const QColor &disabled);
    // The four pictures at once; empty or missing paths are kept empty.
    void setIcones(const QString &normale, const QString &survol, const QString &pressed,
                   const QString &disabled);

    // After each click, disables the button under a wait cursor for that many
    // milliseconds (0: never).
    void setDisableTimeout(int milliseconds);

    // Applies a style sheet of the caller's own in place of the generated one.
    void applyStyleSheet(const QString &styleSheet);
    // The sheet as the button paints it: a rebuild waiting for the writes in progress is
    // done first.
    QString styleSheet() const;

signals:
    // The pointer entered the button, or the button was clicked.
    void signalSurvolIn();
    // The pointer left the button.
    void signalSurvolOut();

public slots:
    // Announces a click as a pointer entry.
    void slotClicked();
    // Ends the disabled delay after a click.
    void slotDisableTimeout();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    static QString colorToRgba(const QColor &couleur);
    static QColor rgbaToColor(const QString &texte);
    void setCouleur(const QString &cle, const QColor &couleur);
    void setIcone(const QString &cle, const QString &chemin);
    void markChanged();
    void rebuildStyleSheet();
    QString pictureRule(const QString &chemin) const;

    QMap<QString, QString> *m_couleurs;
    QMap<QString, QString> *m_icones;
    QString m_styleSheet;
    int m_paddingLeft;
    int m_paddingRight;
    int m_paddingTop;
    int m_paddingBottom;
    int m_marginLeft;
    int m_marginRight;
    int m_marginTop;
    int m_marginBottom;
    int m_borderRadius;
    QString m_texteAlign;
    Qt::Alignment m_texteAlignement;
    int m_fontSize;
    QString m_backgroundPosition;
    Qt::Alignment m_backgroundAlignement;
    QTimer *m_disableTimer;
    bool m_changed;
    // A rebuild of the sheet is waiting for the writes in progress to end.
    bool m_rebuildPosted = false;
};

#endif // VIRELOFLATBOUTONV1_H
