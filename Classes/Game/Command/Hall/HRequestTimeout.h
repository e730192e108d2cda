#pragma once

// An open request of the hall that got no answer (or could not be sent): closes the wait
// animation and tells the player with the time-out's toast.
void closeWaitWithTimeOutToast();
