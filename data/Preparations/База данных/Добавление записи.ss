<?php
// Вставка строки подготовленным запросом; lastInsertId() даёт номер новой записи.
$statement = $pdo->prepare('INSERT INTO articles (title, body, author_id) VALUES (?, ?, ?)');
$statement->execute([$title, $body, $authorId]);
$newId = (int) $pdo->lastInsertId();
