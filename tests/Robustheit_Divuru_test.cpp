// The forms of the oscillation-and-wave menu under the random user.
#include "frmDivuru.h"
#include "frmErzwSchw.h"
#include "frmFourier.h"
#include "frmGruppengeschwindigkeit.h"
#include "frmInterferenzen.h"
#include "frmLissajous.h"
#include "frmPeriode.h"
#include "frmReibung.h"
#include "frmStehendeWelle.h"
#include "frmZeiger.h"
#include "frmZirkularwelle.h"
#include "hilfen/Robustheit.h"

namespace {

using Bedienung::AusMenue;
using Bedienung::Verbergend;
using Divuru::frmDivuru;
using Zuradazerur::frmPeriode;

// Each string goes into the test name through FallName, for instance frmPeriode_Saat2_Fenster, so
// it must be unique in this table and hold only letters, digits and underscores, as GoogleTest
// demands of parameter names. The member pointer names the button of frmDivuru that belongs to the
// form. A new button on the menu is covered only once it has an entry here.
const Bedienung::Formfall Formen[] = {
    AusMenue<frmDivuru, frmPeriode>("frmPeriode", &frmDivuru::cmdPendPer, 1),
    Verbergend(AusMenue<frmDivuru, Divuru::frmStehendeWelle>("frmStehendeWelle", &frmDivuru::cmdStehendeWelle, 1)),
    Verbergend(AusMenue<frmDivuru, Divuru::frmInterferenzen>("frmInterferenzen", &frmDivuru::cmdInterfer, 1)),
    Verbergend(AusMenue<frmDivuru, Divuru::frmLissajous>("frmLissajous", &frmDivuru::cmdLissajous, 1)),
    Verbergend(AusMenue<frmDivuru, Divuru::frmFourier>("frmFourier", &frmDivuru::cmdFourier, 1)),
    Verbergend(AusMenue<frmDivuru, Divuru::frmZirkularwelle>("frmZirkularwelle", &frmDivuru::cmdZirkular, 1)),
    Verbergend(AusMenue<frmDivuru, Divuru::frmZeiger>("frmZeiger", &frmDivuru::cmdZeiger, 1)),
    AusMenue<frmDivuru, Divuru::frmReibung>("frmReibung", &frmDivuru::cmdGedSchw, 1),
    AusMenue<frmDivuru, Divuru::frmErzwSchw>("frmErzwSchw", &frmDivuru::cmdErzwSchw, 1),
    Verbergend(AusMenue<frmDivuru, Divuru::frmGruppengeschwindigkeit>("frmGruppengeschwindigkeit",
                                                                      &frmDivuru::cmdGruppenge, 1)),
};

}  // namespace

// Formen lies in an unnamed namespace, so each program's test file can use the same table name
// without a clash at link time.
ROBUSTHEIT_PROGRAMM(Divuru, Formen);
