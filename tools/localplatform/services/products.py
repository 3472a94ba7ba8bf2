"""/produits/index.php: the product server's logging service, "virelo.logs.push"."""

import xmlrpc.client

from .core import XmlRpcEndpoint, endpoint


@endpoint("/produits/index.php")
class ProductServerEndpoint(XmlRpcEndpoint):
    """The product server's logging service: it files the pushed lines under the signed-in
    login, so a push without the sign-on credentials is challenged."""
    needs_authentication = True

    def setup(self):
        self.methods["virelo.logs.push"] = self.logs_push

    def logs_push(self, login, logs=None, *extra):
        if not isinstance(logs, dict) or extra:
            raise xmlrpc.client.Fault(-32602, "virelo.logs.push takes one struct")
        count = logs.get("exercice_nb_questions_log")
        if not isinstance(count, int) or isinstance(count, bool) or count < 0:
            raise xmlrpc.client.Fault(-32602, "exercice_nb_questions_log must be a count")
        return {"status": "200", "Message": "%d log line(s) filed for %s" % (count, login)}
