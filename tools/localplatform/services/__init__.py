"""The local platform's services, one module per service; importing the package registers
them all in core.ENDPOINTS. The order counts where two register one path: the sign-on with
its contributor search takes /login.php after the plain sign-on."""

from . import core, server  # noqa: F401
from . import sso, logout, resetpassword, reports, products  # noqa: F401
from . import contributors, documents, previews, thesaurus  # noqa: F401
from . import files, uploads  # noqa: F401
from . import extras, proxy, updates  # noqa: F401  (the servers of platformextras.py)
