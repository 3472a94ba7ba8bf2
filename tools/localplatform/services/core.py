"""The platform's state and the service registry: users and the request log, the Endpoint
and XmlRpcEndpoint bases every service derives from, and @endpoint to register one."""

import base64
import binascii
import datetime
import json
import os
import threading
import time
import xmlrpc.client


ENDPOINTS = {}


def endpoint(path, registry=None):
    """Registers an Endpoint subclass for one request path, in ENDPOINTS unless another
    registry is given; the path "*" takes every path registered under no other."""
    def register(cls):
        (ENDPOINTS if registry is None else registry)[path] = cls
        return cls
    return register


def find_endpoint(path, registry=None):
    """The Endpoint subclass registered for a request path, or None. A key "/prefix/*" takes
    every path below the prefix that no exact key takes (addresses that carry a name)."""
    registry = ENDPOINTS if registry is None else registry
    if path in registry:
        return registry[path]
    below = [key for key in registry if key.endswith("/*") and path.startswith(key[:-1])]
    if below:
        return registry[max(below, key=len)]
    return registry.get("*")


def jsonable(value):
    """XML-RPC values as JSON for the request log."""
    if isinstance(value, (list, tuple)):
        return [jsonable(v) for v in value]
    if isinstance(value, dict):
        return {str(k): jsonable(v) for k, v in value.items()}
    if isinstance(value, xmlrpc.client.Binary):
        return {"base64": base64.b64encode(value.data).decode("ascii")}
    if isinstance(value, (bytes, bytearray)):
        return {"base64": base64.b64encode(bytes(value)).decode("ascii")}
    if isinstance(value, (xmlrpc.client.DateTime, datetime.datetime)):
        return {"dateTime": str(value)}
    return value


class Platform:
    """The platform's state: users and the request log."""

    def __init__(self, data_dir):
        self.data_dir = os.path.abspath(data_dir)
        self.lock = threading.Lock()
        self.log_path = os.path.join(self.data_dir, "requests.jsonl")
        self.reload()

    def reload(self):
        path = os.path.join(self.data_dir, "users.json")
        users = []
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                users = json.load(f).get("users", [])
        self.users = {u["login"]: u for u in users if u.get("login")}

    def authenticate(self, authorization):
        """(login, accepted) from an Authorization header; (None, False) without one."""
        if not authorization or not authorization.lower().startswith("basic "):
            return None, False
        try:
            decoded = base64.b64decode(authorization[6:].strip(), validate=True).decode("utf-8")
        except (binascii.Error, UnicodeDecodeError):
            return None, False
        login, _, password = decoded.partition(":")
        user = self.users.get(login)
        return login, bool(user) and user.get("password") == password

    def record(self, entry):
        entry["time"] = time.time()
        with self.lock, open(self.log_path, "a", encoding="utf-8") as f:
            f.write(json.dumps(entry, ensure_ascii=False) + "\n")


class Endpoint:
    """One service path. handle() returns (status, headers, body bytes)."""

    realm = "virelo"
    needs_authentication = False

    def __init__(self, platform):
        self.platform = platform

    def challenge(self):
        return 401, {"WWW-Authenticate": 'Basic realm="%s"' % self.realm}, b"authentication required\n"

    def handle(self, request, entry):
        raise NotImplementedError


class XmlRpcEndpoint(Endpoint):
    """An XML-RPC service: methods registered by setup() as self.methods[name] = callable,
    each called as method(login, *params). Struct members named in secret_members are
    logged as "***" (or "" when empty), and the raw body of such a call is not logged."""

    secret_members = ()

    def __init__(self, platform):
        super().__init__(platform)
        self.methods = {}
        self.setup()

    def setup(self):
        pass

    def handle(self, request, entry):
        if request.command != "POST":
            return 405, {"Allow": "POST"}, b"POST only\n"
        try:
            params, method = xmlrpc.client.loads(request.body, use_builtin_types=True)
        except Exception as error:  # a broken call is answered as XML-RPC does
            return self.fault(-32700, "parse error: %s" % error)
        entry["rpc"] = method
        entry["params"] = self.masked(jsonable(params))
        if entry["params"] != jsonable(params):
            entry["body"] = ""
        if self.needs_authentication:
            login, accepted = self.platform.authenticate(request.headers.get("Authorization"))
            entry["authorized"] = accepted
            # A slow account answers late whatever the password, like a loaded server.
            delay = float(self.platform.users.get(login, {}).get("delay", 0)) if login else 0
            if delay > 0:
                time.sleep(delay)
            if not accepted:
                return self.challenge()
        else:
            login = None
        function = self.methods.get(method)
        if function is None:
            return self.fault(-32601, "server error: requested method not found")
        try:
            result = function(login, *params)
        except xmlrpc.client.Fault as fault:
            return self.fault(fault.faultCode, fault.faultString)
        body = xmlrpc.client.dumps((result,), methodresponse=True, allow_none=True, encoding="utf-8")
        return 200, {"Content-Type": "text/xml"}, body.encode("utf-8")

    def masked(self, value):
        if isinstance(value, list):
            return [self.masked(v) for v in value]
        if isinstance(value, dict):
            return {k: (("***" if v else "") if k in self.secret_members else self.masked(v))
                    for k, v in value.items()}
        return value

    @staticmethod
    def fault(code, text):
        body = xmlrpc.client.dumps(xmlrpc.client.Fault(code, text), methodresponse=True, encoding="utf-8")
        return 200, {"Content-Type": "text/xml"}, body.encode("utf-8")


# The local platform's own folder: identities' photo files and the shipped module are found
# from it.
SCRIPT_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
