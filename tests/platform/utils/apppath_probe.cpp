// Prints the application folder as the program sees it; run by tst_utils
// under another user to see the fallback to the per-user data folder.
#include "utils/AppPath.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Veltrana");
    QCoreApplication::setApplicationName("ViziziZIDU");
    QTextStream(stdout) << utils::AppPath::root() << '\n' << utils::AppPath::root("log.txt") << '\n';
    return 0;
}
