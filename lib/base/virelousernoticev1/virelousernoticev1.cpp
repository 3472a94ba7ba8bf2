/*
 * Passes notices by direct call to one registered presenter, held as a plain pointer and not
 * owned, so it must be unregistered with null before it is destroyed.
 */
#include "virelousernoticev1.h"

namespace {

VireloUserNoticePresenterV1 *&presenter()
{
    static VireloUserNoticePresenterV1 *registered = nullptr;
    return registered;
}

} // namespace

void VireloUserNotice::vroSetPresenter(VireloUserNoticePresenterV1 *p)
{
    presenter() = p;
}

bool VireloUserNotice::vroNotify(const VireloUserNoticeV1 &notice)
{
    if (!presenter())
        return false;
    presenter()->present(notice);
    return true;
}

bool VireloUserNotice::vroNotify(VireloUserNoticeV1::Kind kind, const QString &title, const QString &text)
{
    // objectName, context and afterClose keep their empty defaults.
    VireloUserNoticeV1 notice;
    notice.kind = kind;
    notice.title = title;
    notice.text = text;
    return vroNotify(notice);
}
