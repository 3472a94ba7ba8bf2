"""/logout.php: GET, answers "OK"."""

from .core import Endpoint, endpoint


@endpoint("/logout.php")
class SSOLogoutEndpoint(Endpoint):
    def handle(self, request, entry):
        login, accepted = self.platform.authenticate(request.headers.get("Authorization"))
        entry["user"] = login
        entry["authorized"] = accepted
        return 200, {"Content-Type": "text/plain"}, b"OK\n"
