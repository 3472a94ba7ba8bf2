#ifndef VIRELOMULTIMEDIAWIDGETCONTAINER_H
#define VIRELOMULTIMEDIAWIDGETCONTAINER_H

#include <QWidget>

// A plain widget that hosts a multimedia façade without owning it: the façade it holds as a
// direct child survives the container.
class VireloMultiMediaWidgetContainer : public QWidget
{
    Q_OBJECT
public:
    explicit VireloMultiMediaWidgetContainer(QWidget *parent = nullptr);
    // Lets the first façade among the direct children go (without parent) before the
    // remaining children are deleted.
    ~VireloMultiMediaWidgetContainer() override;
};

#endif // VIRELOMULTIMEDIAWIDGETCONTAINER_H
