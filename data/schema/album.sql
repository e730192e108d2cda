-- Card album: the index tree and the cards placed on its leaves.
-- Node ids read in groups of two digits from the right: 1000000 a root, 1010000 a level-2 node,
-- 1010100 a level-3 node, 1010101 a leaf. Awards are ((threshold,card id),...).
CREATE TABLE Cardmanualindex (
  Cardmanualindex_ID TEXT,
  Cardmanualindex_Title TEXT,
  Cardmanualindex_prizeID TEXT,
  Cardmanualindex_prizes TEXT
);
INSERT INTO Cardmanualindex VALUES ('1000000', 'Sample album', '1', '((10,1001),(50,1002))');
INSERT INTO Cardmanualindex VALUES ('1010101', 'Sample page', '0', '');

CREATE TABLE CardManualItem (
  CardManualItem_iIndex TEXT,
  CardManualItem_iCardID TEXT,
  CardManualItem_iCardIndex TEXT,
  CardManualItem_iLoc TEXT
);
INSERT INTO CardManualItem VALUES ('1010101', '1001', '1010101', '0');
