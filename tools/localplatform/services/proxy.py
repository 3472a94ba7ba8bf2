"""The proxy detection file /wpad.dat and the public page /proxytest that the proxy test fetches."""

from .core import Endpoint, endpoint
from .extras import EXTRAS, plain


@endpoint("/wpad.dat", EXTRAS)
class WpadEndpoint(Endpoint):
    def handle(self, request, entry):
        proxy = self.platform.wpad_proxy
        target = ("PROXY %s; DIRECT" % proxy) if proxy else "DIRECT"
        body = ('function FindProxyForURL(url, host) { return "%s"; }\n' % target).encode()
        return 200, {"Content-Type": "application/x-ns-proxy-autoconfig"}, body


@endpoint("/proxytest", EXTRAS)
class ProxyTestEndpoint(Endpoint):
    def handle(self, request, entry):
        return plain(200, b"ok\n")
