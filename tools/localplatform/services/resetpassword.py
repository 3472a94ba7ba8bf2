"""/resetpassword.php: account creation and password recovery."""

from .core import XmlRpcEndpoint, endpoint


@endpoint("/resetpassword.php")
class ResetPasswordEndpoint(XmlRpcEndpoint):
    """Account creation and password recovery: nothing is mailed, the answer says what would be."""

    def setup(self):
        self.methods["virelo.resetpassword.createNewAccount"] = self.create_account
        self.methods["virelo.resetpassword.sendNewPassword"] = self.send_password

    def known(self, email):
        return any(login.lower() == str(email).lower() for login in self.platform.users)

    def create_account(self, _login, email):
        if self.known(email):
            return {"status": "409", "Message": "Un compte existe déjà pour l'adresse %s." % email}
        return {"status": "200", "Message": "Un courriel de création de compte a été envoyé à %s." % email}

    def send_password(self, _login, email):
        if not self.known(email):
            return {"status": "404", "Message": "Aucun compte ne correspond à l'adresse %s." % email}
        return {"status": "200", "Message": "Un nouveau mot de passe a été envoyé à %s." % email}
