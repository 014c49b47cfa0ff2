// Until the preview windows exist, a preview request opens nothing.
#include "preview/OpenPreview.h"

void openPreview(ItemFile*, QWidget*)
{
}
