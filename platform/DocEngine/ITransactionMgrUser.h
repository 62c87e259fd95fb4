// What the transaction manager asks of the application that uses it. The
// steps themselves reach the application as committed changes (the
// manager's observers); the user answers the questions only it can.
#pragma once

class ITransactionMgrUser {
public:
    virtual ~ITransactionMgrUser() = default;
    // False when there is too little memory left to record a step: no
    // transaction is opened then.
    virtual bool CheckResources() = 0;
};
